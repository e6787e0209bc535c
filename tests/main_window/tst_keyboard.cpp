// The main window and its secondary windows by keyboard, beside the mouse:
// the round of Tab, the menu's keys, the icons and buttons by Enter and
// Space, and the mouse's own behaviour left exactly as it is.
#include "document_list.h"
#include "form1_probes.h"
#include "group_data.h"
#include "radio_group_control.h"
#include "topic_menu.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Everything the menu and the header icons show or hold, in one line.
QString menuState(Form1Fixture &f)
{
    // The names are gathered in this fixed order, not in order of change, so an expected line must
    // list its icons the same way: Image2 or its pair Image3 first, the bars Image9 and Image10
    // last.
    QStringList shown;
    for (const char *icon : {"Image2", "Image3", "Image6", "Image7", "Image8", "Image23", "Image9", "Image10"}) {
        if (f.c().isShown(icon))
            shown << icon;
    }
    // The hover topic and the hover bar's place are given separately because they can differ:
    // after the pointer crosses the selection bar, the topic may still be 7 while the bar lies at
    // topic 3. The three texts go into one arg() call, which fills them in a single pass, so a
    // percent sign in a heading is not taken for a marker.
    return QStringLiteral("hover %1, current %2, hover bar at %3, selection bar at %4, heading \"%5\", shown %6, %7")
        .arg(f.state().HoverTopic).arg(f.state().CurrentTopic).arg(f.w("Image9")->y()).arg(f.w("Image10")->y())
        .arg(f.c().caption("Label13"), shown.join(u' '), contentView(f));
}

// Key events need a focus widget or an active window, so each test that types calls this first for
// the window it is about to use.
void activate(QWidget *window)
{
    // activateWindow() only asks the window system, and the answer comes later through the event
    // loop, hence the wait. qFail() records the failure but, unlike the QFAIL macro, does not
    // return from the test function.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        QTest::qFail("the window did not become active", __FILE__, __LINE__);
}

// Sends the keys one by one to whatever holds the focus at that moment. The modifiers go with
// every key of the call, so a mixed sequence needs several calls.
void pressKeys(const QList<Qt::Key> &keys, Qt::KeyboardModifiers modifiers = {})
{
    for (Qt::Key key : keys) {
        // The target is looked up again for each key, since the key before may have moved the
        // focus or changed the window. With no focus widget, the active window gets the key.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, key, modifiers);
    }
}

// The names of the controls the focus goes to, key after key.
QStringList focusRound(int steps, Qt::KeyboardModifiers modifiers = {})
{
    // The name is taken after each Tab, so the list starts with the first stop reached, not with
    // the control the round started from.
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        pressKeys({Qt::Key_Tab}, modifiers);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing"));
    }
    return names;
}

// A control of the layout, or one of the keyboard's own stops.
QWidget *stop(Form1Fixture &f, const QString &name)
{
    // The layout is asked first; names it does not know, such as Menu or ContactsIcon, are
    // searched among the main window's children. An unknown name gives null, and most callers use
    // the result unchecked.
    return f.c().names().contains(name) ? f.w(name) : f.form1->findChild<QWidget *>(name);
}

// Qt keeps the interface in its own cache, so the caller must not delete it.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The four things the content area can show. Picture is what a fresh window starts with, so
// bringUp() has no step for it.
enum class View { Picture, Text, Join, Contacts };

// Gets there by the mouse alone, so the focus has not been moved by any Tab when the test's own
// keys begin.
void bringUp(Form1Fixture &f, View view)
{
    f.c().buildAll();
    switch (view) {
    case View::Picture: return;
    case View::Text: f.clickOn("Label3"); return;
    case View::Join: f.clickOn(joinCaption()); return;
    // The move has to come first: the pointer over Image6 puts the lit Image7 in its place, and it
    // is the lit one that takes the click.
    case View::Contacts: f.moveOver("Image6"); f.clickOn("Image7"); return;
    }
}

// The mouse's steps of the table below, by name.
void mouseStep(Form1Fixture &f, const QString &step)
{
    // A step is a verb, one space and a control: "move Label7" gives "Label7". Only "move " and
    // "click " are acted on; a step with another verb does nothing.
    const QString control = step.section(u' ', 1);
    // Bars at their end, which no caption covers; the background at its corner.
    const int number = control.startsWith("Image") ? control.mid(5).toInt() : 0;
    // Image1 is pressed at (2, 448) and Image9 to Image22 at BarEnd: "Image17" gives 17 and so
    // BarEnd. A label gives 0 and Image7 gives 7, so both fall through to (-1, -1).
    const QPoint at = number == 1 ? QPoint(2, 448) : number >= 9 && number <= 22 ? BarEnd : QPoint(-1, -1);
    if (step.startsWith("move "))
        f.moveOver(control, at);
    else if (step.startsWith("click "))
        f.clickOn(control, at);
}

// What the window tells a screen reader while this lives: from Qt 6.8 on
// the toolkit's announcements, caught as they are sent; before it, the
// announcer's notification each time it shows, which Orca speaks.
class HeardAnnouncements : public QObject {
public:
    // The window must already have its announcer when the listener is made, because it is looked
    // up once, here, by object name.
    explicit HeardAnnouncements(QWidget *window) : announcer_(window->findChild<QWidget *>(QStringLiteral("Announcer")))
    {
        // Without an announcer nothing is hooked up: the test is marked as failed, and messages()
        // stays empty.
        if (!announcer_) {
            QTest::qFail("the window has no announcer", __FILE__, __LINE__);
            return;
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // The update handler is a plain function with no room for an object, so record() finds its
        // listener through this static pointer. It is set before the handler goes in, so the first
        // event already has somewhere to go.
        listening_ = this;
        // Installing a handler returns the one it replaces, which is kept both for passing other
        // events on and for putting back at the end.
        previous_ = QAccessible::installUpdateHandler(&record);
#else
        // Qt drops the filter by itself when the listener is destroyed, so this branch needs no
        // destructor.
        announcer_->installEventFilter(this);
#endif
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ~HeardAnnouncements() override
    {
        // True only for the listener that hooked itself up. One that found no announcer leaves the
        // handler as it is.
        if (listening_ == this) {
            QAccessible::installUpdateHandler(previous_);
            listening_ = nullptr;
        }
    }
#endif
    QStringList messages() const { return messages_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A filter sees the event before the widget does, so the text is read as it stands when
        // the announcer is being shown. A name set only after showing would be missed.
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(announcer_);
            // A wrong role is written into the list as a message of its own, so the comparison in
            // the test fails and says why.
            messages_ << (heard->role() == QAccessible::Notification ? heard->text(QAccessible::Name)
                                                                     : QStringLiteral("not a notification"));
        }
        // Returning false lets the event go on to the announcer, which then shows as usual.
        return false;
    }

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Announcements are kept and not passed on; every other accessibility event goes to the
    // handler that was there before, if there was one.
    static void record(QAccessibleEvent *event)
    {
        if (listening_ && event->type() == QAccessible::Announcement)
            listening_->messages_ << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
        else if (listening_ && listening_->previous_)
            listening_->previous_(event);
    }
    // Shared by the whole class, so only one listener can collect at a time. A second one made
    // during the life of the first would take its place here.
    static inline HeardAnnouncements *listening_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
#endif
    QWidget *announcer_;
    QStringList messages_;
};

}  // namespace

// The macro specialises a Qt template and so has to stand at global scope, after the unnamed
// namespace. View is a column type in the tables below.
Q_DECLARE_METATYPE(View)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Tab goes round the menu, what the content shows, then the chooser's
    // button and the three icons; Shift+Tab goes round the other way.
    void tabRound_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QStringList>("forward");
        QTest::addColumn<QStringList>("backward");
        // These four close every round, whatever the content shows. headerBack is the same list
        // reversed by hand, so a new icon has to go into both.
        const QStringList header = {"SpeedButton14", "ContactsIcon", "HistoryIcon", "ExitIcon"};
        const QStringList headerBack = {"ExitIcon", "HistoryIcon", "ContactsIcon", "SpeedButton14"};
        // The list ends with Menu again to prove that the round closes: seven Tabs for Menu,
        // Image4, the four header stops and Menu. The way back starts from the menu, so its first
        // stop is ExitIcon.
        QTest::newRow("picture") << View::Picture << QStringList{"Menu", "Image4"} + header + QStringList{"Menu"}
                                 << headerBack + QStringList{"Image4", "Menu"};
        QTest::newRow("text") << View::Text << QStringList{"Menu", "Memo1"} + header + QStringList{"Menu"}
                              << headerBack + QStringList{"Memo1", "Menu"};
        // Twelve Tabs end at ExitIcon, without the step back to Menu. The backward list covers
        // only the last two stops of the form.
        QTest::newRow("join form") << View::Join
                                   << QStringList{"Menu", "Edit1", "Edit2", "Edit3", "Memo2", "SpeedButton8",
                                                  "SpeedButton7", "SpeedButton10"} + header
                                   << headerBack + QStringList{"SpeedButton10", "SpeedButton7"};
        // The contact buttons are visited as 1, 3, 2, 5, 4, 6; the numbers in their names do not
        // give the order.
        QTest::newRow("contacts") << View::Contacts
                                  << QStringList{"Menu", "SpeedButton1", "SpeedButton3", "SpeedButton2", "SpeedButton5",
                                                 "SpeedButton4", "SpeedButton6"} + header + QStringList{"Menu"}
                                  << headerBack + QStringList{"SpeedButton6", "SpeedButton4"};
    }
    void tabRound()
    {
        QFETCH(View, view);
        QFETCH(QStringList, forward);
        QFETCH(QStringList, backward);
        Form1Fixture f;
        activate(f.form1.get());
        bringUp(f, view);
        // Nothing shows the focus until the first Tab.
        QCOMPARE(QApplication::focusWidget(), f.form1.get());
        // The length of the expected list decides how many times Tab is pressed, so a longer row
        // needs no other change.
        QCOMPARE(focusRound(int(forward.size())), forward);
        // The forward round may end on Menu or, for the join form, on ExitIcon. Putting the focus
        // on the menu gives every backward list the same starting point.
        stop(f, "Menu")->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusRound(int(backward.size()), Qt::ShiftModifier), backward);
    }

    // The menu's keys move the hover bar and preview the title as the
    // pointer over a caption does; Enter and Space show the topic as a click.
    void menuKeys_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("view");
        QTest::newRow("Tab alone") << QList<Qt::Key>{} << 1 << 1 << TopicTable::title(1) << "picture";
        // The hover goes 1, 2, 3 while the current topic stays 1, so the heading is already the
        // third title over the unchanged picture.
        QTest::newRow("Down twice") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down} << 3 << 1 << TopicTable::title(3) << "picture";
        // The menu does not wrap round: Up on topic 1 stays there, as Down on the last topic does
        // two rows below.
        QTest::newRow("Up at the top") << QList<Qt::Key>{Qt::Key_Up} << 1 << 1 << TopicTable::title(1) << "picture";
        // Held in an int because both number columns are declared as int, and QTest checks the
        // type of each value against its column.
        const int last = TopicTable::Last;
        QTest::newRow("End") << QList<Qt::Key>{Qt::Key_End} << last << 1 << TopicTable::title(last) << "picture";
        QTest::newRow("Down at the bottom") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Down} << last << 1
                                            << TopicTable::title(last) << "picture";
        QTest::newRow("End, Home") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Home} << 1 << 1 << TopicTable::title(1) << "picture";
        QTest::newRow("Down, Return") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << 2 << 2 << TopicTable::title(2) << "text";
        // The view is asked of topicView() because the last topic does not show a plain text: it
        // leads to the join form, whose Edit1 is reached in tabAfterAnnouncement.
        QTest::newRow("End, Space") << QList<Qt::Key>{Qt::Key_End, Qt::Key_Space} << last << last
                                    << TopicTable::title(last) << topicView(TopicNumber(last));
        // Escape neither undoes the move nor closes the window: the hover stays on 2, and the test
        // checks that the main window is still visible.
        QTest::newRow("Escape") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Escape} << 2 << 1 << TopicTable::title(2) << "picture";
    }
    void menuKeys()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, hover);
        QFETCH(int, current);
        QFETCH(QString, heading);
        QFETCH(QString, view);
        Form1Fixture f;
        activate(f.form1.get());
        // The first Tab puts the focus on the menu without moving the hover, so the keys of the
        // row start from topic 1.
        pressKeys({Qt::Key_Tab});
        pressKeys(keys);
        QCOMPARE(f.state().HoverTopic, hover);
        QCOMPARE(f.state().CurrentTopic, current);
        COMPARE_CAPTION(f.c(), "Label13", heading);
        QCOMPARE(contentView(f), view);
        VERIFY_SHOWN(f.c(), "Image9");
        // The bars are checked against the expected topics, not against the state: for "Down
        // twice", Image9 must lie at the third bar and Image10 still at the first.
        COMPARE_TOP(f.c(), "Image9", barTopOf(f, TopicNumber(hover)));
        COMPARE_TOP(f.c(), "Image10", barTopOf(f, TopicNumber(current)));
        QVERIFY(f.form1->isVisible());
        // The cast also relies on the focus being in the menu after every row, including those
        // that chose a topic.
        QVERIFY(qobject_cast<TopicMenu *>(QApplication::focusWidget())->showsFocusFrame());
    }

    // With the contacts up (bars hidden), the keyboard's arrival in the menu
    // shows the hover bar on the topic on display.
    void menuReachedFromContacts()
    {
        Form1Fixture f;
        activate(f.form1.get());
        // Topic 3 is chosen before the contacts come up, so a bar that merely returned to its
        // starting place at topic 1 would be noticed.
        bringUp(f, View::Text);
        bringUp(f, View::Contacts);
        VERIFY_HIDDEN(f.c(), "Image9");
        // SpeedButton1 is the first stop after the menu when the contacts are up, so a single
        // Shift+Tab is enough.
        stop(f, "SpeedButton1")->setFocus(Qt::OtherFocusReason);
        pressKeys({Qt::Key_Tab}, Qt::ShiftModifier);  // back from the first contact to the menu
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Menu"));
        VERIFY_SHOWN(f.c(), "Image9");
        COMPARE_TOP(f.c(), "Image9", barTopOf(f, 3));
        COMPARE_CAPTION(f.c(), "Label13", TopicTable::title(3));
        // Reaching the menu changes the bar and the heading only; the contacts stay until a topic
        // is chosen.
        QCOMPARE(contentView(f), QStringLiteral("contacts"));
    }

    // Enter or Space on an icon or a flat button does what its click does.
    void iconsAndButtonsByKeys_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Qt::Key>("key");
        // The first entry expected in the services' log. An empty text means that the key must not
        // call a service at all, as with the contacts icon.
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("shows");
        QTest::newRow("contacts icon, Return") << View::Text << "ContactsIcon" << Qt::Key_Return << "" << "contacts";
        QTest::newRow("contacts icon, Space") << View::Join << "ContactsIcon" << Qt::Key_Space << "" << "contacts";
        // Key_Enter is the key of the number pad and Key_Return the main one; the table uses both,
        // since Qt reports them as different keys.
        QTest::newRow("history icon, Enter") << View::Picture << "HistoryIcon" << Qt::Key_Enter << "modal: Form2" << "picture";
        QTest::newRow("chooser button, Return") << View::Picture << "SpeedButton14" << Qt::Key_Return << "modal: Form4"
                                                << "picture";
        QTest::newRow("site button, Space") << View::Contacts << "SpeedButton5" << Qt::Key_Space
                                            << "open maximized: " + Contacts[1].site << "contacts";
        QTest::newRow("site button, Return") << View::Contacts << "SpeedButton6" << Qt::Key_Return
                                             << "open maximized: " + Contacts[2].site << "contacts";
        QTest::newRow("attach button, Return") << View::Join << "SpeedButton8" << Qt::Key_Return << "pick"
                                               << "join form";
    }
    void iconsAndButtonsByKeys()
    {
        QFETCH(View, view);
        QFETCH(QString, control);
        QFETCH(Qt::Key, key);
        QFETCH(QString, logged);
        QFETCH(QString, shows);
        Form1Fixture f;
        activate(f.form1.get());
        bringUp(f, view);
        // Emptied after the view is up, so the first entry can only come from the steps that
        // follow.
        f.services.clear();
        pressKeys({Qt::Key_Tab});  // the round is laid over what has been built
        stop(f, control)->setFocus(Qt::TabFocusReason);
        pressKeys({key});
        // An empty log is turned into an empty text, because first() must not be called on an
        // empty list.
        QCOMPARE(f.services.log.isEmpty() ? QString() : f.services.log.first(), logged);
        QCOMPARE(contentView(f), shows);
    }

    void exitIconByKeys()
    {
        Form1Fixture f;
        activate(f.form1.get());
        // Escape is tried twice, first before any stop has the focus and then on the exit icon
        // itself. Neither may close the window; only Return on the icon does.
        pressKeys({Qt::Key_Escape});
        QVERIFY(f.form1->isVisible());
        stop(f, "ExitIcon")->setFocus(Qt::TabFocusReason);
        pressKeys({Qt::Key_Escape});
        QVERIFY(f.form1->isVisible());
        pressKeys({Qt::Key_Return});
        QVERIFY(!f.form1->isVisible());
    }

    // Each mouse behaviour of the menu and the icons, on a fresh window and on
    // one whose menu the keyboard has reached: the same outcome either way.
    void mouseBehaviourUnchanged_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        // Takes the expected line as UTF-8, because some headings are in Russian. The markers %1,
        // %3 and %7 in it stand for the titles of those topics and are filled in by the test
        // function.
        const auto row = [](const char *name, QStringList steps, const char *expected) {
            QTest::newRow(name) << steps << QString::fromUtf8(expected);
        };
        const QString t1 = TopicTable::title(1), t3 = TopicTable::title(3), t7 = TopicTable::title(7);
        // The bars lie 27 pixels apart, starting at 118: topic 3 is at 118 + 2 * 27 = 172 and
        // topic 7 at 118 + 6 * 27 = 280.
        row("start", {}, "hover 1, current 1, hover bar at 118, selection bar at 118, heading \"%1\", shown Image2 Image6 Image8 Image9 Image10, picture");
        row("bar end shows the hover bar, heading stays", {"move Image17"},
            "hover 7, current 1, hover bar at 280, selection bar at 118, heading \"%1\", shown Image2 Image6 Image8 Image9 Image10, picture");
        row("caption previews the title", {"move Label7"},
            "hover 7, current 1, hover bar at 280, selection bar at 118, heading \"%7\", shown Image2 Image6 Image8 Image9 Image10, picture");
        row("click on a caption shows the topic", {"click Label3"},
            "hover 3, current 3, hover bar at 172, selection bar at 172, heading \"%3\", shown Image2 Image6 Image8 Image9 Image10, text");
        row("hover bar click", {"move Label7", "click Image9"},
            "hover 7, current 7, hover bar at 280, selection bar at 280, heading \"%7\", shown Image2 Image6 Image8 Image9 Image10, text");
        // The bar goes to 172, under the selection bar of topic 3, but the hover topic and the
        // heading remain those of 7.
        row("selection bar tucks the hover bar", {"click Label3", "move Label7", "move Image10"},
            "hover 7, current 3, hover bar at 172, selection bar at 172, heading \"%7\", shown Image2 Image6 Image8 Image9 Image10, text");
        row("selection bar click shows the current topic", {"click Label3", "move Label7", "move Image10", "click Image10"},
            "hover 7, current 3, hover bar at 172, selection bar at 172, heading \"%7\", shown Image2 Image6 Image8 Image9 Image10, text");
        // The bar returns to the current topic at 118 and the heading to its title, while the
        // hover topic keeps the value 7.
        row("background resets the hover", {"move Label7", "move Image1"},
            "hover 7, current 1, hover bar at 118, selection bar at 118, heading \"%1\", shown Image2 Image6 Image8 Image9 Image10, picture");
        // Going from one icon to the next does not put out the one before, so all three end up
        // lit.
        row("icons light", {"move Image2", "move Image6", "move Image8"},
            "hover 1, current 1, hover bar at 118, selection bar at 118, heading \"%1\", shown Image3 Image7 Image23 Image9 Image10, picture");
        row("the heading rests the history icon", {"move Image8", "move Label14"},
            "hover 1, current 1, hover bar at 118, selection bar at 118, heading \"%1\", shown Image2 Image6 Image8 Image9 Image10, picture");
        // The bars are hidden with the contacts up and missing from the shown list, yet their
        // places are still reported, since a hidden widget keeps its position.
        row("lit contacts icon click", {"click Label3", "move Image6", "click Image7"},
            "hover 3, current 3, hover bar at 172, selection bar at 172, heading \"Прямые контакты инициативной группы \\\"Тарвелия\\\"\", shown Image2 Image7 Image8, contacts");
        row("contacts, then background", {"move Image6", "click Image7", "move Image1"},
            "hover 1, current 1, hover bar at 118, selection bar at 118, heading \"Прямые контакты инициативной группы \\\"Тарвелия\\\"\", shown Image2 Image6 Image8, contacts");
        row("text area's focus goes with it", {"click Label3", "click Memo1", "click Label1"},
            "hover 1, current 1, hover bar at 118, selection bar at 118, heading \"%1\", shown Image2 Image6 Image8 Image9 Image10, picture");
    }
    void mouseBehaviourUnchanged()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        expected.replace("%1", TopicTable::title(1)).replace("%3", TopicTable::title(3)).replace("%7", TopicTable::title(7));
        // The rows carry a backslash before the inner quotes of the contacts heading. It is
        // removed here because the caption has the bare quotes.
        expected.replace("\\\"", "\"");
        // Each pass has a fixture of its own, so nothing the mouse did in the first can reach the
        // second.
        for (bool keyboardFirst : {false, true}) {
            Form1Fixture f;
            activate(f.form1.get());
            f.c().buildAll();
            if (keyboardFirst)
                pressKeys({Qt::Key_Tab});
            for (const QString &step : steps)
                mouseStep(f, step);
            // Compared as one line and printed whole on failure, so every part of the actual state
            // can be seen at once.
            QVERIFY2(menuState(f) == expected, qPrintable(menuState(f)));
            if (!keyboardFirst) {
                // The mouse alone never brings the focus to the menu, an icon or a button,
                // and nothing of theirs is drawn.
                QWidget *focused = QApplication::focusWidget();
                // The focus may be nowhere, in a line edit, in one of the Memo fields or on the
                // window itself. Any other holder is a failure, reported by its name.
                QVERIFY2(!focused || qobject_cast<QLineEdit *>(focused) || focused->objectName().startsWith("Memo")
                             || focused == f.form1.get(),
                         qPrintable(focused->objectName()));
                // The window is grabbed with the keyboard's layers and again with them hidden;
                // equal pictures prove that they drew nothing. It comes last because hiding them
                // changes the window.
                const QImage drawn = f.form1->grab().toImage();
                for (const char *layer : {"Menu", "ContactsIcon", "HistoryIcon", "ExitIcon"})
                    stop(f, layer)->hide();
                QCOMPARE(f.form1->grab().toImage(), drawn);
            }
        }
    }

    // A text field that hides with the focus hands it to the next text field
    // on show, or keeps it: never hands it to the menu, an icon or a button.
    void focusLeavesHiddenFieldAsBefore_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focused");
        // Edit1 hides with the join form while Memo1 comes on show, so the focus passes to Memo1.
        QTest::newRow("name field, then a text") << QStringList{"click Label12", "click Edit1", "click Label3"} << "Memo1";
        QTest::newRow("text area, then the join form") << QStringList{"click Label3", "click Memo1", "click Label12"}
                                                       << "Memo1";
        QTest::newRow("text area, then the contacts") << QStringList{"click Label3", "click Memo1", "move Image6", "click Image7"}
                                                      << "Memo1";
        // The picture offers no text field to take the focus, so Memo2 keeps it although it is
        // hidden.
        QTest::newRow("message field, then the picture") << QStringList{"click Label12", "click Memo2", "click Label1"}
                                                         << "Memo2";
    }
    void focusLeavesHiddenFieldAsBefore()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, focused);
        Form1Fixture f;
        activate(f.form1.get());
        f.c().buildAll();
        for (const QString &step : steps)
            mouseStep(f, step);
        QWidget *now = QApplication::focusWidget();
        QCOMPARE(now ? now->objectName() : QStringLiteral("nothing"), focused);
    }

    // The menu is a list of the twelve topics for a screen reader: named by
    // their titles, the one on display selected, the one pointed at focused.
    void menuIsAnAccessibleList()
    {
        Form1Fixture f;
        activate(f.form1.get());
        QAccessibleInterface *menu = accessible(stop(f, "Menu"));
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::List);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Основное меню"));
        QCOMPARE(menu->childCount(), TopicTable::Last);
        // Collects topic numbers from 1, while the children count from 0. The state is read afresh
        // at each call, so the same lambda serves after every change.
        const auto selected = [&] {
            QList<int> topics;
            for (int i = 0; i < menu->childCount(); ++i) {
                if (menu->child(i)->state().selected)
                    topics << i + 1;
            }
            return topics;
        };
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(menu->child(i)->role(), QAccessible::ListItem);
            QCOMPARE(menu->child(i)->text(QAccessible::Name), TopicTable::title(i + 1));
            // Index and child must lead back to each other, or a screen reader could not tell its
            // place in the list.
            QCOMPARE(menu->indexOfChild(menu->child(i)), i);
            // Accessible rectangles are in screen coordinates, so the corner of the bar is mapped
            // to the screen before the fixed size of 158 by 25 is added.
            QCOMPARE(menu->child(i)->rect(), QRect(f.w(TopicTable::barName(i + 1))->mapToGlobal(QPoint()), QSize(158, 25)));
        }
        QCOMPARE(selected(), QList<int>{1});
        // Tab enters at topic 1 and three Downs lead to topic 4, which is child 3. The pointers
        // are compared, so the menu must hand out the same interface each time.
        pressKeys({Qt::Key_Tab, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
        QCOMPARE(menu->focusChild(), menu->child(3));
        QVERIFY(menu->child(3)->state().focused);
        pressKeys({Qt::Key_Return});
        QCOMPARE(selected(), QList<int>{4});
        f.clickOn("Label9");  // the mouse's choice is heard as well
        QCOMPARE(selected(), QList<int>{9});
        f.moveOver("Image6");
        f.clickOn("Image7");  // with the contacts up no topic is marked
        QCOMPARE(selected(), QList<int>{});
    }

    // A choice by Enter is heard: what shows now, and the focus stays put.
    // (From Qt 6.8 on Qt's own announcement tells it, which no test here sees.)
    void choiceByEnterIsAnnounced_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("heard");
        // Home comes first because the test starts with topic 3 on display; from there, a single
        // Down would not lead to topic 2.
        QTest::newRow("text topic") << "Menu" << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Return}
                                    << TopicTable::title(2) + ". Далее текст темы.";
        QTest::newRow("the aims by Space") << "Menu" << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Space}
                                           << TopicTable::title(1)
                                                  + ". Далее картинка с целями группы. Беречь природу родного края. "
                                                    "Сохранять память и историю. Возрождать народные ремёсла. "
                                                    "Помогать молодёжи найти себя. Объединять неравнодушных людей.";
        // Home goes to the first topic, then one Down is added for each topic before JoinTopic, so
        // the row follows the table if the form moves.
        QList<Qt::Key> toJoinForm{Qt::Key_Home};
        for (TopicNumber topic = TopicTable::First; topic < TopicTable::JoinTopic; ++topic)
            toJoinForm << Qt::Key_Down;
        QTest::newRow("join form") << "Menu" << toJoinForm + QList<Qt::Key>{Qt::Key_Enter}
                                   << TopicTable::title(TopicTable::JoinTopic) + ". Далее анкета для вступления.";
        QTest::newRow("contacts") << "ContactsIcon" << QList<Qt::Key>{Qt::Key_Return}
                                  << "Контакты. " + Contacts[0].name + ", Электронная почта " + Contacts[0].mail;
        // Moving through the menu without choosing must stay silent, so the empty text stands for
        // no announcement.
        QTest::newRow("moves alone") << "Menu" << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down} << "";
    }
    void choiceByEnterIsAnnounced()
    {
        QFETCH(QString, control);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, heard);
        Form1Fixture f;
        activate(f.form1.get());
        bringUp(f, View::Text);
        pressKeys({Qt::Key_Tab});
        stop(f, control)->setFocus(Qt::TabFocusReason);
        // Made only after the view is up and the focus set, so whatever was said on the way is not
        // counted. Being declared after the fixture, it is destroyed before the window it listens
        // to.
        HeardAnnouncements announcements(f.form1.get());
        pressKeys(keys);
        // The whole list is compared, so a choice announced twice fails just as one not announced.
        QCOMPARE(announcements.messages(), heard.isEmpty() ? QStringList() : QStringList{heard});
        QCOMPARE(QApplication::focusWidget(), stop(f, control));
    }

    // After a choice by Enter the next Tab goes to what was announced; Shift+Tab
    // goes back along the round as ever.
    void tabAfterAnnouncement_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<Qt::KeyboardModifiers>("tab");
        QTest::addColumn<QString>("reached");
        // Declared with the column's own type; a bare Qt::NoModifier is a single enum value and
        // would not match it.
        const Qt::KeyboardModifiers forward = Qt::NoModifier;
        QTest::newRow("the aims") << "Menu" << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Return} << forward << "Image4";
        QTest::newRow("a text topic") << "Menu" << QList<Qt::Key>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Return} << forward
                                      << "Memo1";
        QTest::newRow("the join form") << "Menu" << QList<Qt::Key>{Qt::Key_End, Qt::Key_Return} << forward << "Edit1";
        // The neighbour of ContactsIcon in the round is HistoryIcon, so reaching SpeedButton1
        // shows that Tab follows the announcement.
        QTest::newRow("the contacts") << "ContactsIcon" << QList<Qt::Key>{Qt::Key_Return} << forward << "SpeedButton1";
        QTest::newRow("the contacts, Shift+Tab") << "ContactsIcon" << QList<Qt::Key>{Qt::Key_Return}
                                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << "SpeedButton14";
        // The jump serves once: the first Tab lands on SpeedButton1, and the second goes on along
        // the round to SpeedButton3.
        QTest::newRow("the contacts, then a move") << "ContactsIcon" << QList<Qt::Key>{Qt::Key_Return, Qt::Key_Tab}
                                                   << forward << "SpeedButton3";
    }
    void tabAfterAnnouncement()
    {
        QFETCH(QString, control);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(Qt::KeyboardModifiers, tab);
        QFETCH(QString, reached);
        Form1Fixture f;
        activate(f.form1.get());
        bringUp(f, View::Text);
        pressKeys({Qt::Key_Tab});
        stop(f, control)->setFocus(Qt::TabFocusReason);
        pressKeys(keys);
        pressKeys({Qt::Key_Tab}, tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    }

    // The mouse's choices stay silent: they are seen.
    void mouseChoiceIsNotAnnounced()
    {
        Form1Fixture f;
        HeardAnnouncements announcements(f.form1.get());
        f.clickOn("Label5");
        f.moveOver("Image6");
        f.clickOn("Image7");
        // Shows that the clicks took effect, so the empty list below does not merely mean that
        // nothing happened.
        QCOMPARE(contentView(f), QStringLiteral("contacts"));
        QCOMPARE(announcements.messages(), QStringList());
    }

    // Fields are named by their labels, buttons by their captions, the icons by their hints.
    void spokenNames_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("name field") << "Form1" << "Edit1" << "Ваши ФИО";
        QTest::newRow("address field") << "Form1" << "Edit2" << "Ваш Email";
        QTest::newRow("region field") << "Form1" << "Edit3" << "Ваш регион";
        QTest::newRow("message field") << "Form1" << "Memo2" << "Текст сообщения:";
        QTest::newRow("mail program button") << "Form1" << "SpeedButton7" << "Отправить по IMAP";
        QTest::newRow("attach button") << "Form1" << "SpeedButton8" << "Прикрепить файл";
        QTest::newRow("chooser button") << "Form1" << "SpeedButton14" << "Открыть группу";
        QTest::newRow("exit icon") << "Form1" << "ExitIcon" << "Выход в операционную систему";
        QTest::newRow("contacts icon") << "Form1" << "ContactsIcon" << "Как нас найти";
        QTest::newRow("history icon") << "Form1" << "HistoryIcon" << "Краткая история образования";
        QTest::newRow("sender's address") << "Form3" << "Edit1" << "Ваш Email";
        QTest::newRow("send button") << "Form3" << "SpeedButton1" << "Отправить";
    }
    void spokenNames()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        Form1Fixture f;
        const ControlsReader controls = window == "Form3" ? controlsOf(f.form3) : f.c();
        controls.buildAll();
        // The icons are not controls of the layout, so they are found as children of the main
        // window, whichever form the row names.
        QWidget *widget = controls.names().contains(control) ? controls.widget(control)
                                                               : f.form1->findChild<QWidget *>(control);
        QVERIFY(widget);
        QCOMPARE(accessible(widget)->text(QAccessible::Name), name);
        // A name is of use only if the control can be reached, so each must accept the focus by
        // Tab.
        QVERIFY(widget->focusPolicy() & Qt::TabFocus);
    }

    // The chooser: items by the arrow keys, its buttons by Tab and Enter, Escape closes it.
    // Opened by the keyboard, the chooser shows the focus mark on its first
    // item at once; opened by the mouse, it shows none, as before.
    void chooserShowsFocusMarkWhenOpenedByKeys()
    {
        Form1Fixture f;
        activate(f.form1.get());
        auto *group = controlsOf(f.form4).get<RadioGroupControl>("RadioGroup1");
        QImage shown;
        // Runs while the chooser is open. A QCOMPARE that fails in here leaves only the lambda, so
        // shown would keep its earlier picture and the test function would go on.
        f.services.onModal = [&](QDialog &window) {
            activate(&window);
            QCOMPARE(QApplication::focusWidget(), group->item(0));
            shown = group->item(0)->grab().toImage();
        };
        // The mouse has to open the chooser before any key is pressed, since after the first use
        // of the keyboard the mark shows for the mouse as well.
        f.clickOn("SpeedButton14");
        const QImage byMouse = shown;
        activate(f.form1.get());
        // The button is the third stop with the picture on show: Menu, Image4, SpeedButton14. The
        // limit of four keeps a broken round from looping for ever.
        for (int tab = 0; tab < 4 && QApplication::focusWidget() != f.w("SpeedButton14"); ++tab)
            pressKeys({Qt::Key_Tab});
        QCOMPARE(QApplication::focusWidget(), f.w("SpeedButton14"));
        pressKeys({Qt::Key_Return});
        const QImage byKeys = shown;
        QCOMPARE(f.services.log, QStringList({"modal: Form4", "modal: Form4"}));
        // An empty image would differ from any other, and the comparison below would then prove
        // nothing.
        QVERIFY(!byMouse.isNull());
        QVERIFY(byKeys != byMouse);
        // The mouse again, once the keyboard has been used: the mark shows as well.
        activate(f.form1.get());
        f.clickOn("SpeedButton14");
        QCOMPARE(shown, byKeys);
    }

    void chooserByKeys()
    {
        Form1Fixture f;
        controlsOf(f.form4).setCaption("Label0", QStringLiteral("/folder/"));
        f.form4.show();
        activate(&f.form4);
        auto *group = controlsOf(f.form4).get<RadioGroupControl>("RadioGroup1");
        QCOMPARE(QApplication::focusWidget(), group->item(0));
        // With no item chosen, the two Downs only carry the focus from item 0 to item 2, and Space
        // then chooses it.
        pressKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
        QCOMPARE(group->itemIndex(), 2);
        pressKeys({Qt::Key_Down});  // with an item chosen, the arrows choose
        QCOMPARE(group->itemIndex(), 3);
        pressKeys({Qt::Key_Tab});
        QCOMPARE(QApplication::focusWidget(), controlsOf(f.form4).widget("SpeedButton1"));
        pressKeys({Qt::Key_Return});
        // The path is the caption of Label0, then "text/", then the file at the chosen index 3.
        QCOMPARE(f.services.opened, QStringList{"/folder/text/" + QString::fromUtf8(DocumentFiles[3])});
        pressKeys({Qt::Key_Tab, Qt::Key_Space});  // the leave button
        QVERIFY(!f.form4.isVisible());
        // Shown again to try Escape on its own. It closes the chooser and leaves the choice at 3.
        f.form4.show();
        activate(&f.form4);
        pressKeys({Qt::Key_Escape});
        QVERIFY(!f.form4.isVisible());
        QCOMPARE(group->itemIndex(), 3);
    }

    // The sender dialog: its field, then its button by Enter; Escape gives up
    // as its close button does.
    void senderDialogByKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("flag");
        QTest::newRow("Return on the button") << Qt::Key_Return << "YES";
        QTest::newRow("Escape") << Qt::Key_Escape << "";
    }
    void senderDialogByKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, flag);
        Form1Fixture f;
        // Cleared beforehand, so a "YES" found later can only have been set by the button.
        controlsOf(f.form3).setCaption("Label6", QString());
        f.form3.show();
        activate(&f.form3);
        QCOMPARE(QApplication::focusWidget(), controlsOf(f.form3).widget("Edit1"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ivan@example.com"));
        pressKeys({Qt::Key_Tab});
        QCOMPARE(QApplication::focusWidget(), controlsOf(f.form3).widget("SpeedButton1"));
        // Both keys are pressed with the focus on the button, so Escape is tried there and not in
        // the field.
        pressKeys({key});
        QVERIFY(!f.form3.isVisible());
        COMPARE_CAPTION(controlsOf(f.form3), "Label6", flag);
        // The typed address stays in the field either way; only the flag in Label6 tells
        // acceptance from giving up.
        COMPARE_CAPTION(controlsOf(f.form3), "Edit1", QStringLiteral("ivan@example.com"));
    }

    void historyWindowClosesByEscape()
    {
        Form1Fixture f;
        f.form2.show();
        activate(&f.form2);
        pressKeys({Qt::Key_Escape});
        QVERIFY(!f.form2.isVisible());
    }
};

// The test class with its Q_OBJECT is declared in a source file and not in a header, so the code
// moc generates for it is included after it.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
