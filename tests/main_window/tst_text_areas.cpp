// The topic text and the join form's message field behave as text fields
// wherever that leaves the window move alone: a click puts the text cursor
// where it was, Tab goes on to the next field, and each shows its own
// pointer over its text. The reader can make their text larger by the keys
// and the wheel with Ctrl, and by nothing else.
#include "colour_names.h"
#include "form1_fixture.h"
#include "typing.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

const QString SomeText = QStringLiteral("Первая строка текста\nВторая строка, подлиннее первой\nТретья");

struct TextAreaFixture : Form1Fixture {
    // Brings up the view that shows the text area, with SomeText in it.
    explicit TextAreaFixture(const QString &area) : area(area)
    {
        clickOn(area == "Memo1" ? QStringLiteral("Label2") : joinCaption());
        c().setCaption(area, SomeText);
        services.clear();
    }
    QPlainTextEdit *text() { return qobject_cast<QPlainTextEdit *>(w(area)); }
    // Where on the text area (its own coordinates) the character at
    // position lies: just right of the place between it and the one before.
    QPoint pointOf(int position)
    {
        QTextCursor cursor(text()->document());
        cursor.setPosition(position);
        const QRect place = text()->cursorRect(cursor);
        return text()->viewport()->mapTo(text(), place.center() + QPoint(1, 0));
    }
    bool activate()
    {
        form1->activateWindow();
        return QTest::qWaitForWindowActive(form1.get());
    }

    const QString area;
};

// The keys of a keyboard, each with its modifiers, as QKeyCombination's numbers.
using Keys = QList<int>;

int ctrl(Qt::Key key, Qt::KeyboardModifiers more = {})
{
    return QKeyCombination(Qt::ControlModifier | more, key).toCombined();
}

// A text of one key: what the key types, when it types.
QString typed(int combined)
{
    const Qt::Key key = QKeyCombination::fromCombined(combined).key();
    return key == Qt::Key_Plus ? QStringLiteral("+") : key == Qt::Key_Equal ? QStringLiteral("=")
           : key == Qt::Key_Minus ? QStringLiteral("-") : key == Qt::Key_0 ? QStringLiteral("0") : QString();
}

void pressKeys(QWidget *target, const Keys &keys)
{
    for (const int combined : keys) {
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QTest::sendKeyEvent(QTest::Click, target, key.key(), typed(combined), key.keyboardModifiers());
    }
}

void turnWheel(QPlainTextEdit *area, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = area->viewport()->rect().center();
    QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
}

void addAreas()
{
    QTest::addColumn<QString>("area");
    QTest::newRow("topic text") << QStringLiteral("Memo1");
    QTest::newRow("message field") << QStringLiteral("Memo2");
}

}  // namespace

class TextAreasTest : public QObject {
    Q_OBJECT

private slots:
    void clickPutsTextCursorThere_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("position");
        for (const char *area : {"Memo1", "Memo2"}) {
            QTest::addRow("%s, first line", area) << QString::fromLatin1(area) << 7;
            QTest::addRow("%s, second line", area) << QString::fromLatin1(area) << 30;
        }
    }
    // Typing after a click goes where the click was, as in any text field.
    void clickPutsTextCursorThere()
    {
        QFETCH(QString, area);
        QFETCH(int, position);
        TextAreaFixture f(area);
        QVERIFY(f.activate());
        const QPoint at = f.pointOf(position);
        f.press(area, at);
        f.release(area, at);
        QCOMPARE(QApplication::focusWidget(), f.text());
        QCOMPARE(f.text()->textCursor().position(), position);
        QVERIFY(!f.text()->textCursor().hasSelection());
        typeText(f.text(), "Ж");
        COMPARE_CAPTION(f.c(), area, QString(SomeText).insert(position, u'Ж'));
        // The press is still the window move's.
        QCOMPARE(f.services.moves, QList{Qt::LeftButton});
    }

    void pressAndMoveSelectsNothing_data() { addAreas(); }
    void pressAndMoveSelectsNothing()
    {
        QFETCH(QString, area);
        TextAreaFixture f(area);
        f.press(area, f.pointOf(2));
        QTest::mouseMove(f.form1->windowHandle(), f.windowPoint(area, f.pointOf(40)));
        f.release(area, f.pointOf(40));
        QVERIFY(!f.text()->textCursor().hasSelection());
        COMPARE_CAPTION(f.c(), area, SomeText);
        QCOMPARE(f.services.moves, QList{Qt::LeftButton});
    }

    void otherButtonsLeaveTheTextCursor_data() { addAreas(); }
    void otherButtonsLeaveTheTextCursor()
    {
        QFETCH(QString, area);
        TextAreaFixture f(area);
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            f.press(area, f.pointOf(12), button);
            f.release(area, f.pointOf(12), button);
        }
        QCOMPARE(f.text()->textCursor().position(), 0);
        QCOMPARE(f.services.moves, (QList{Qt::RightButton, Qt::MiddleButton}));
    }

    void tabMovesFocus_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Where the focus goes: a field, any other control ("other"), or
        // nowhere when nothing else on show takes the keyboard ("").
        QTest::addColumn<QString>("reaches");
        const Qt::KeyboardModifiers tab, backTab(Qt::ShiftModifier);
        QTest::newRow("Tab in the topic text") << QStringLiteral("Memo1") << tab << QString();
        QTest::newRow("Shift+Tab in the topic text") << QStringLiteral("Memo1") << backTab << QString();
        QTest::newRow("Tab in the message field") << QStringLiteral("Memo2") << tab << QStringLiteral("other");
        QTest::newRow("Shift+Tab in the message field") << QStringLiteral("Memo2") << backTab << QStringLiteral("Edit3");
    }
    // Tab never types into the text: it goes on along the tab order.
    void tabMovesFocus()
    {
        QFETCH(QString, area);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, reaches);
        TextAreaFixture f(area);
        QVERIFY(f.activate());
        f.text()->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), f.text());
        QTest::keyClick(f.text(), Qt::Key_Tab, modifiers);
        COMPARE_CAPTION(f.c(), area, SomeText);
        if (reaches == "other")
            QVERIFY(QApplication::focusWidget() != f.text());
        else if (!reaches.isEmpty())
            QCOMPARE(QApplication::focusWidget(), f.w(reaches));
    }

    void textSizeKeys_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<Keys>("keys");
        // How much larger the text ends, in quarters of the layout's size.
        QTest::addColumn<int>("quarters");
        // What the keys typed into the text.
        QTest::addColumn<QString>("typedText");
        const int plus = ctrl(Qt::Key_Plus, Qt::ShiftModifier);
        const int minus = ctrl(Qt::Key_Minus);
        for (const char *area : {"Memo1", "Memo2"}) {
            const QString name = QString::fromLatin1(area);
            QTest::addRow("%s: Ctrl+plus", area) << name << Keys{plus} << 1 << QString();
            QTest::addRow("%s: Ctrl+=", area) << name << Keys{ctrl(Qt::Key_Equal)} << 1 << QString();
            QTest::addRow("%s: Ctrl+keypad plus", area)
                << name << Keys{ctrl(Qt::Key_Plus, Qt::KeypadModifier)} << 1 << QString();
            QTest::addRow("%s: three up, one down", area) << name << Keys{plus, plus, plus, minus} << 2 << QString();
            QTest::addRow("%s: Ctrl+keypad minus", area)
                << name << Keys{plus, plus, ctrl(Qt::Key_Minus, Qt::KeypadModifier)} << 1 << QString();
            QTest::addRow("%s: no larger than three times", area) << name << Keys(12, plus) << 8 << QString();
            QTest::addRow("%s: no smaller than the layout's", area) << name << Keys{minus, minus, plus} << 1
                                                                   << QString();
            QTest::addRow("%s: Ctrl+0 restores", area) << name << Keys{plus, plus, plus, ctrl(Qt::Key_0)} << 0
                                                       << QString();
            QTest::addRow("%s: plus alone types", area)
                << name << Keys{QKeyCombination(Qt::ShiftModifier, Qt::Key_Plus).toCombined()} << 0
                << QStringLiteral("+");
            // Ctrl+Alt is AltGr on many keyboards: the key types its character.
            QTest::addRow("%s: Ctrl+Alt+= is no size key", area)
                << name << Keys{ctrl(Qt::Key_Equal, Qt::AltModifier)} << 0 << QStringLiteral("=");
        }
    }
    // The size keys change the size and type nothing; other keys leave it.
    void textSizeKeys()
    {
        QFETCH(QString, area);
        QFETCH(Keys, keys);
        QFETCH(int, quarters);
        QFETCH(QString, typedText);
        TextAreaFixture f(area);
        const int layoutSize = f.text()->font().pixelSize();
        QVERIFY(layoutSize > 0);
        const QRect place = f.text()->geometry();
        f.text()->setFocus(Qt::OtherFocusReason);
        pressKeys(f.text(), keys);
        QCOMPARE(f.text()->font().pixelSize(), layoutSize + layoutSize * quarters / 4);
        COMPARE_CAPTION(f.c(), area, typedText + SomeText);
        // The text stays in its place and wraps there.
        QCOMPARE(f.text()->geometry(), place);
        QCOMPARE(f.text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void textSizeWheel_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QList<int>>("notches");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("quarters");
        for (const char *area : {"Memo1", "Memo2"}) {
            const QString name = QString::fromLatin1(area);
            QTest::addRow("%s: Ctrl+wheel up", area) << name << QList<int>{1} << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
            QTest::addRow("%s: Ctrl+wheel up twice, down once", area)
                << name << QList<int>{1, 1, -1} << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
            QTest::addRow("%s: Ctrl+wheel down at the layout's size", area)
                << name << QList<int>{-1} << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
            QTest::addRow("%s: the wheel alone", area) << name << QList<int>{1, -1, -1} << Qt::KeyboardModifiers() << 0;
            QTest::addRow("%s: Shift+wheel", area) << name << QList<int>{1} << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
        }
    }
    void textSizeWheel()
    {
        QFETCH(QString, area);
        QFETCH(QList<int>, notches);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, quarters);
        TextAreaFixture f(area);
        const int layoutSize = f.text()->font().pixelSize();
        for (const int notch : notches)
            turnWheel(f.text(), notch, modifiers);
        QCOMPARE(f.text()->font().pixelSize(), layoutSize + layoutSize * quarters / 4);
    }

    // A larger topic text scrolls in the same place, and stays larger for the
    // next topic.
    void largerTextHoldsAcrossTopics()
    {
        TextAreaFixture f(QStringLiteral("Memo1"));
        const int layoutSize = f.text()->font().pixelSize();
        const int plus = ctrl(Qt::Key_Plus, Qt::ShiftModifier);
        pressKeys(f.text(), Keys(8, plus));
        QCOMPARE(f.text()->font().pixelSize(), 3 * layoutSize);
        f.clickOn(QStringLiteral("Label3"));
        f.clickOn(QStringLiteral("Label2"));
        QCOMPARE(f.text()->font().pixelSize(), 3 * layoutSize);
        QVERIFY2(f.text()->verticalScrollBar()->maximum() > 0, "the larger topic text does not scroll");
        QCOMPARE(f.text()->horizontalScrollBar()->maximum(), 0);
    }

    void focusFrameOnceTheKeyboardMovedIt_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("before");
        QTest::newRow("topic text, Shift+Tab from the menu") << QStringLiteral("Memo1") << QString();
        QTest::newRow("message field, Tab from the region") << QStringLiteral("Memo2") << QStringLiteral("Edit3");
    }
    // A text area focused by the keyboard shows the navy and yellow frame; a
    // click into it shows none.
    void focusFrameOnceTheKeyboardMovedIt()
    {
        QFETCH(QString, area);
        QFETCH(QString, before);
        TextAreaFixture f(area);
        QVERIFY(f.activate());
        const auto framed = [&] {
            const QImage shot = f.text()->grab().toImage();
            return shot.pixel(0, shot.height() / 2) == QColor(Colour::Navy).rgb()
                   && shot.pixel(1, shot.height() / 2) == QColor(Colour::Yellow).rgb();
        };
        f.press(area, f.pointOf(3));
        f.release(area, f.pointOf(3));
        QCOMPARE(QApplication::focusWidget(), f.text());
        QVERIFY2(!framed(), "a click shows the focus frame");
        // The keyboard moves the focus away and back again.
        QTest::keyClick(f.text(), Qt::Key_Tab);
        if (before.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        } else {
            f.w(before)->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(f.w(before), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), f.text());
        QVERIFY2(framed(), "no focus frame after the keyboard");
        f.text()->clearFocus();
        QVERIFY2(!framed(), "the frame stays without the focus");
    }

    void pointerOverTheText_data()
    {
        QTest::addColumn<QString>("area");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("topic text: cross") << QStringLiteral("Memo1") << Qt::CrossCursor;
        QTest::newRow("message field: I-beam") << QStringLiteral("Memo2") << Qt::IBeamCursor;
    }
    void pointerOverTheText()
    {
        QFETCH(QString, area);
        QFETCH(Qt::CursorShape, shape);
        TextAreaFixture f(area);
        QCOMPARE(f.text()->viewport()->cursor().shape(), shape);
        // Moving over the text and clicking into it keep it.
        f.moveOver(area, f.pointOf(5));
        f.press(area, f.pointOf(5));
        f.release(area, f.pointOf(5));
        f.moveOver(area, f.pointOf(25));
        QCOMPARE(f.text()->viewport()->cursor().shape(), shape);
    }
};

QTEST_MAIN(TextAreasTest)
#include "tst_text_areas.moc"
