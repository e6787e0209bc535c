// A multi-line field reads back a paragraph separator (U+2029) the reader
// typed or pasted as one, and its line ends as line ends, whatever was done
// to the text since: lines broken and joined, undone and redone, copied and
// pasted again.
#include "form_controls.h"
#include "typed_breaks.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using enum ControlKind;

// Both tests look the field up by this name and use it as a QPlainTextEdit, so name and kind must
// stay in step with their calls to control().
const ControlSpec Layout[] = {
    {.name = "Memo", .kind = Memo, .place = {10, 10, 300, 120}},
};

constexpr QChar Separator = QChar::ParagraphSeparator;

// One step of the reader's: a key, text typed as key presses, a paste, or
// text an input method commits.
struct Step {
    // The kind decides which of the other members count: Type, Paste and Commit read text, Key
    // reads key and modifiers. The rest keep their defaults.
    enum Kind { Type, Key, Paste, Commit } kind;
    QString text = {};
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Step type(const QString &text) { return {Step::Type, text}; }
Step key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {Step::Key, {}, key, modifiers}; }
Step paste(const QString &text) { return {Step::Paste, text}; }
Step commit(const QString &text) { return {Step::Commit, text}; }

// The bar keeps the otherwise invisible U+2029 readable in the tables: "a|b" becomes three
// characters, the middle one a separator. Each bar is replaced, so a row cannot test a real one
// this way, while "\n" and "\r" pass through untouched.
QString withSeparators(const char *text)
{
    return QString::fromUtf8(text).replace(u'|', Separator);
}

}  // namespace

// Lets a data table's column hold a list of steps. The macro specialises a Qt template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TypedBreaksTest : public QObject {
    Q_OBJECT

private slots:
    void readBackAsTyped_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("expected");  // "|" stands for U+2029
        const Step separator = type(QString(Separator));
        QTest::newRow("typed") << QList<Step>{type("до"), separator, type("после")} << withSeparators("до|после");
        QTest::newRow("Enter is a line end") << QList<Step>{type("a"), key(Qt::Key_Return), type("b")} << withSeparators("a\nb");
        // Left puts the caret between b and c. The break before b must stay a separator while the
        // new one becomes a line end.
        QTest::newRow("Enter in a line a separator began")
            << QList<Step>{type("a"), separator, type("bc"), key(Qt::Key_Left), key(Qt::Key_Return)} << withSeparators("a|b\nc");
        // Here the caret stands right after the separator, so Enter leaves an empty line between
        // the two breaks, and neither may take on the other's kind.
        QTest::newRow("Enter at the start of that line")
            << QList<Step>{type("a"), separator, type("b"), key(Qt::Key_Left), key(Qt::Key_Return)} << withSeparators("a|\nb");
        QTest::newRow("separator typed in a line Enter began")
            << QList<Step>{type("a"), key(Qt::Key_Return), type("bc"), key(Qt::Key_Left), separator} << withSeparators("a\nb|c");
        QTest::newRow("separator removed by Backspace")
            << QList<Step>{type("a"), separator, key(Qt::Key_Backspace), type("b")} << withSeparators("ab");
        // A break typed where a removed one stood must not inherit the old one's kind.
        QTest::newRow("line end removed, then a separator")
            << QList<Step>{type("a"), key(Qt::Key_Return), key(Qt::Key_Backspace), separator, type("b")} << withSeparators("a|b");
        QTest::newRow("removal undone")
            << QList<Step>{type("a"), separator, type("b"), key(Qt::Key_Left), key(Qt::Key_Backspace),
                           key(Qt::Key_Z, Qt::ControlModifier)}
            << withSeparators("a|b");
        QTest::newRow("separator undone and redone")
            << QList<Step>{type("a"), separator, key(Qt::Key_Z, Qt::ControlModifier),
                           key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), type("b")}
            << withSeparators("a|b");
        // CR LF, a lone CR and a lone LF each have to come back as a single "\n", next to a
        // separator that stays one.
        QTest::newRow("pasted") << QList<Step>{paste(withSeparators("x|y\r\nz\rw\nv"))} << withSeparators("x|y\nz\nw\nv");
        QTest::newRow("committed by an input method")
            << QList<Step>{type("a"), commit(withSeparators("b|c")), key(Qt::Key_Return), type("d")} << withSeparators("ab|c\nd");
        // Ctrl+End drops the selection first; otherwise Enter would replace the selected text
        // instead of adding a line after it.
        QTest::newRow("copied and pasted again")
            << QList<Step>{type("a"), separator, type("b"), key(Qt::Key_A, Qt::ControlModifier),
                           key(Qt::Key_C, Qt::ControlModifier), key(Qt::Key_End, Qt::ControlModifier),
                           key(Qt::Key_Return), key(Qt::Key_V, Qt::ControlModifier)}
            << withSeparators("a|b\na|b");
        // U+2028 is neither a line end nor U+2029, so the expected text is written out without the
        // bar notation.
        QTest::newRow("line separator stays in its line")
            << QList<Step>{type("a"), key(Qt::Key_Return, Qt::ShiftModifier), type("b")} << QStringLiteral("a\u2028b");
    }
    void readBackAsTyped()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, expected);
        // Every row gets a new window and field, so no text or undo history carries over from the
        // row before.
        QWidget window;
        FormControls controls(&window, Layout);
        auto *memo = controls.control("Memo").as<QPlainTextEdit>();
        window.show();
        memo->setFocus();
        for (const Step &step : steps) {
            switch (step.kind) {
            case Step::Type:
                // One event goes out per UTF-16 unit, with the character in the event's text and
                // no key code, which is how U+2029 and Cyrillic letters can be typed at all.
                for (const QChar character : step.text)
                    QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QString(character), Qt::NoModifier);
                break;
            case Step::Key: QTest::keyClick(memo, step.key, step.modifiers); break;
            case Step::Paste:
                // The text goes through the real clipboard and the field's own Ctrl+V, so the
                // field's paste handling is tested too.
                QApplication::clipboard()->setText(step.text);
                QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
                break;
            case Step::Commit: {
                QInputMethodEvent event;
                event.setCommitString(step.text);
                QApplication::sendEvent(memo, &event);
                break;
            }
            }
        }
        QCOMPARE(textAsTyped(*memo->document()), expected);
        // The field itself shows a new line for each (its plain text has no
        // separators of either kind).
        QCOMPARE(memo->toPlainText(), QString(expected).replace(Separator, u'\n').replace(QChar::LineSeparator, u'\n'));
    }

    // A copy carries the separators of its part of the text only.
    void copyOfAPart()
    {
        QWidget window;
        FormControls controls(&window, Layout);
        auto *memo = controls.control("Memo").as<QPlainTextEdit>();
        QTextCursor cursor = memo->textCursor();
        insertAsTyped(cursor, withSeparators("ab|cd\nef"));
        cursor.setPosition(1);
        // In "ab|cd\nef" the separator is character 2 and the line end character 5. Positions 1 to
        // 7 therefore cover "b|cd\ne", with one break of each kind inside.
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->copy();
        QCOMPARE(QApplication::clipboard()->text(), withSeparators("b|cd\ne"));
        // Positions 3 to 5 lie between the two breaks, so the copy must hold neither of them.
        cursor.setPosition(3);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("cd"));
    }
};

QTEST_MAIN(TypedBreaksTest)
#include "tst_typed_breaks.moc"
