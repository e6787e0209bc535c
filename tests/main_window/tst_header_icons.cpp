// The header icons' rest and lit pictures, and which surfaces move the window.
#include "form1_fixture.h"

namespace {

// Checks how the header icons change between their rest and lit pictures, what clicking them does,
// and which surfaces start a window move. The rows name a view, a control, a point on it and the
// expected outcome; bringUp puts a new window into that view before the pointer goes to the
// control. Lighting and moving are tested by separate tables because neither follows from the
// other: a press on the join photo moves the window, yet the icons stay lit over it.
enum class View { Picture, Text, Join, Contacts };

// A new window already shows the picture, so that case has nothing to do. The contacts case must
// light the icon before clicking its lit picture, and it leaves the pointer in the header.
void bringUp(Form1Fixture &f, View view)
{
    switch (view) {
    case View::Picture: break;
    case View::Text: f.clickOn("Label2"); break;
    case View::Join: f.clickOn(joinCaption()); break;
    case View::Contacts:
        f.moveOver("Image6");
        f.clickOn("Image7");
        break;
    }
}

// The three header icons, each by its rest picture and its lit one.
void addIconRows()
{
    // Two tests take their rows from here, and both fetch the columns by these exact names.
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QString>("lit");
    QTest::newRow("exit") << "Image2" << "Image3";
    QTest::newRow("contacts") << "Image6" << "Image7";
    QTest::newRow("history") << "Image8" << "Image23";
}

}  // namespace

// Lets View be a test data column. The macro specialises a Qt template, so it has to stand outside
// the unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(View)

class HeaderIconsTest : public QObject {
    Q_OBJECT

private slots:
    void eachIconLightsAndRests_data()
    {
        addIconRows();
    }
    void eachIconLightsAndRests()
    {
        QFETCH(QString, rest);
        QFETCH(QString, lit);
        Form1Fixture f;
        f.moveOver(rest);
        VERIFY_SHOWN(f.c(), lit);
        VERIFY_HIDDEN(f.c(), rest);
        // This point is on the bare background, away from the header, so the icon has to go back
        // to rest.
        f.moveOver("Image1", {500, 435});
        VERIFY_SHOWN(f.c(), rest);
        VERIFY_HIDDEN(f.c(), lit);
    }

    // Lights the exit and history icons, then moves over a control: the exit
    // icon stays lit over the menu, the buttons and the form's fields, and
    // rests over the background and the content surfaces; the history icon
    // also rests over the headings.
    void litIconsOverControls_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("exitLit");
        QTest::addColumn<bool>("historyLit");
        // This pair lies outside a control's own coordinates, so it cannot be confused with a real
        // point; rows that need no particular spot pass it.
        const QPoint centre(-1, -1);
        QTest::newRow("bar's uncovered end") << View::Picture << "Image15" << QPoint(150, 12) << true << true;
        QTest::newRow("menu caption") << View::Picture << "Label7" << QPoint(3, 5) << true << true;
        QTest::newRow("hover bar") << View::Picture << "Image10" << QPoint(150, 12) << true << true;
        QTest::newRow("document button") << View::Picture << "SpeedButton14" << centre << true << true;
        QTest::newRow("contacts icon") << View::Picture << "Image6" << centre << true << true;
        QTest::newRow("contacts panel") << View::Contacts << "Panel1" << QPoint(615, 100) << true << true;
        QTest::newRow("contact button") << View::Contacts << "SpeedButton3" << centre << true << true;
        QTest::newRow("contact name") << View::Contacts << "Label16" << centre << true << true;
        QTest::newRow("join send button") << View::Join << "SpeedButton7" << centre << true << true;
        QTest::newRow("join attach button") << View::Join << "SpeedButton8" << centre << true << true;
        QTest::newRow("join label") << View::Join << "Label19" << centre << true << true;
        QTest::newRow("join red star") << View::Join << "Label22" << centre << true << true;
        QTest::newRow("join name field") << View::Join << "Edit1" << centre << true << true;
        // The three heading rows are where the icons part: the exit icon stays lit and the history
        // icon goes out. Treating both alike would break either these rows or the ones around
        // them.
        QTest::newRow("menu heading") << View::Picture << "Label0" << centre << true << false;
        QTest::newRow("topic heading") << View::Picture << "Label13" << QPoint(5, 5) << true << false;
        QTest::newRow("title") << View::Picture << "Label14" << QPoint(5, 5) << true << false;
        // From here the rows put both icons out, down to the join message. The join photo after
        // them is an exception among the content surfaces and keeps both lit.
        QTest::newRow("background") << View::Picture << "Image1" << QPoint(500, 435) << false << false;
        QTest::newRow("topic picture") << View::Picture << "Image4" << centre << false << false;
        QTest::newRow("topic text") << View::Text << "Memo1" << QPoint(300, 200) << false << false;
        QTest::newRow("join backdrop") << View::Join << "Image5" << QPoint(5, 5) << false << false;
        QTest::newRow("join surface") << View::Join << "Panel2" << QPoint(610, 200) << false << false;
        QTest::newRow("join message") << View::Join << "Memo2" << QPoint(300, 50) << false << false;
        QTest::newRow("join photo") << View::Join << "Image24" << centre << true << true;
    }
    void litIconsOverControls()
    {
        QFETCH(View, view);
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(bool, exitLit);
        QFETCH(bool, historyLit);
        Form1Fixture f;
        // The view comes first, because bringing it up moves the pointer and clicks, which could
        // change the icons lit below.
        bringUp(f, view);
        f.moveOver("Image2");
        // Going on to the history icon must not put the exit icon out. Both are checked as lit
        // before the move under test, so a picture at rest afterwards is due to that move.
        f.moveOver("Image8");
        VERIFY_SHOWN(f.c(), "Image3");
        VERIFY_SHOWN(f.c(), "Image23");
        f.moveOver(control, at);
        COMPARE_SHOWN(f.c(), "Image3", exitLit);
        // The rest picture is checked against the opposite value, so exactly one of the two
        // pictures may be on show.
        COMPARE_SHOWN(f.c(), "Image2", !exitLit);
        COMPARE_SHOWN(f.c(), "Image23", historyLit);
        COMPARE_SHOWN(f.c(), "Image8", !historyLit);
    }

    void pressMovesWindow_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("moves");
        const QPoint centre(-1, -1);
        QTest::newRow("background") << View::Picture << "Image1" << QPoint(500, 435) << true;
        QTest::newRow("menu heading") << View::Picture << "Label0" << centre << true;
        QTest::newRow("topic heading") << View::Picture << "Label13" << QPoint(5, 5) << true;
        QTest::newRow("title") << View::Picture << "Label14" << QPoint(5, 5) << true;
        QTest::newRow("topic picture") << View::Picture << "Image4" << centre << true;
        QTest::newRow("topic text") << View::Text << "Memo1" << QPoint(300, 200) << true;
        QTest::newRow("join backdrop") << View::Join << "Image5" << QPoint(5, 5) << true;
        QTest::newRow("join surface") << View::Join << "Panel2" << QPoint(610, 200) << true;
        QTest::newRow("join photo") << View::Join << "Image24" << centre << true;
        QTest::newRow("join message") << View::Join << "Memo2" << QPoint(300, 50) << true;
        QTest::newRow("contacts surface") << View::Contacts << "Panel1" << QPoint(615, 100) << true;
        QTest::newRow("contacts backdrop") << View::Contacts << "Image5" << QPoint(5, 5) << true;
        // These rows are controls with a use of their own or plain labels, and a press on them
        // must leave the window where it is. The headings above are labels too, but they do move
        // it.
        QTest::newRow("bar") << View::Picture << "Image15" << QPoint(150, 12) << false;
        QTest::newRow("caption") << View::Picture << "Label3" << QPoint(3, 5) << false;
        QTest::newRow("exit icon") << View::Picture << "Image2" << centre << false;
        QTest::newRow("document button") << View::Picture << "SpeedButton14" << centre << false;
        QTest::newRow("join field") << View::Join << "Edit2" << centre << false;
        QTest::newRow("join label") << View::Join << "Label18" << centre << false;
        QTest::newRow("join button") << View::Join << "SpeedButton10" << centre << false;
        QTest::newRow("contact name") << View::Contacts << "Label15" << centre << false;
    }
    void pressMovesWindow()
    {
        QFETCH(View, view);
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(bool, moves);
        // A new window for each button keeps the recorded moves apart, so the list can hold no
        // more than the one press.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            Form1Fixture f;
            bringUp(f, view);
            f.press(control, at, button);
            f.release(control, at, button);
            // A move is recorded with the button that started it, so right and middle presses must
            // arrive as themselves and not as left ones.
            QCOMPARE(f.services.moves, moves ? QList{button} : QList<Qt::MouseButton>{});
        }
    }

    // A pointer that arrives over a rest picture without moving and clicks
    // there: the icon lights and does what a click on it lit does.
    void clickOnRestWithoutMoving_data()
    {
        addIconRows();
    }
    void clickOnRestWithoutMoving()
    {
        QFETCH(QString, rest);
        QFETCH(QString, lit);
        Form1Fixture f;
        f.arriveWithoutMoving(rest);
        // The pointer is over the icon but no move was reported, so it is still at rest; the press
        // has to light it.
        VERIFY_SHOWN(f.c(), rest);
        // The point is taken while the rest picture is still shown, since the press hides it. Both
        // events go to the native window at that point, so the window itself finds the control
        // under the pointer, as it would for a real click.
        const QPoint point = f.windowPoint(rest);
        QTest::mousePress(f.form1->windowHandle(), Qt::LeftButton, {}, point);
        VERIFY_SHOWN(f.c(), lit);
        VERIFY_HIDDEN(f.c(), rest);
        QTest::mouseRelease(f.form1->windowHandle(), Qt::LeftButton, {}, point);
        // Exit hides the window, contacts brings its view up, and the remaining row, history,
        // opens Form2.
        if (rest == "Image2")
            QVERIFY(!f.form1->isVisible());
        else if (rest == "Image6")
            QVERIFY(f.state().ContactsUp());
        else
            QCOMPARE(f.services.log, QStringList{"modal: Form2"});
    }

    void exitIconEndsProgram()
    {
        Form1Fixture f;
        // The usual route, with the icon lit by a move before the click; clickOnRestWithoutMoving
        // covers the one without a move.
        f.moveOver("Image2");
        f.clickOn("Image3");
        QVERIFY(!f.form1->isVisible());
    }
};

QTEST_MAIN(HeaderIconsTest)
#include "tst_header_icons.moc"
