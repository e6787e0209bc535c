// The topic text and the join form's message field behave as text fields
// wherever that leaves the window move alone: a click puts the text cursor
// where it was, Tab goes on to the next field, and each shows its own
// pointer over its text.
#include "form1_fixture.h"
#include "typing.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

const QString SomeText = QStringLiteral("Первая строка текста\nВторая строка, подлиннее первой\nТретья");

struct TextAreaFixture : Form1Fixture {
    // Brings up the view that shows the text area, with SomeText in it.
    explicit TextAreaFixture(const QString &area) : area(area)
    {
        clickOn(area == "Memo1" ? "Label2" : "Label12");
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
        QCOMPARE(f.c().caption(area), QString(SomeText).insert(position, u'Ж'));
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
        QCOMPARE(f.c().caption(area), SomeText);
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
        QCOMPARE(f.c().caption(area), SomeText);
        if (reaches == "other")
            QVERIFY(QApplication::focusWidget() != f.text());
        else if (!reaches.isEmpty())
            QCOMPARE(QApplication::focusWidget(), f.w(reaches));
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
