// Moving the borderless main window with the real pointer: a press on any of
// its surfaces, with the left, the middle or the right button, takes the
// window along until the release once the pointer moves; a press and release
// in place leaves no move running; a press on a control does not move it; and
// no one resizes it.
#include "main_window_look.h"
#include "program_session.h"
#include "program_test.h"
#include "windows.h"

#include <QTest>
#include <functional>

#include <csignal>

using namespace main_window;

namespace {

// What is on the content area when the press comes.
enum class View { Picture, Text, JoinForm, Contacts };

constexpr QPoint Delta{80, 50};

QString fileName(const char *tag)
{
    return QString::fromUtf8(tag).replace(u' ', u'-').replace(u',', QString());
}

}  // namespace

Q_DECLARE_METATYPE(View)

class DragTest : public ProgramTest {
    Q_OBJECT

public:
    DragTest() : ProgramTest(Background, Desktop::WholeRun) {}

private:
    QImage shot() const { return program->screen(); }
    QPoint at() const { return program->mainGeometry().topLeft(); }

    // Clicks at the point and waits (bounded) until the click has shown what
    // it shows. Nested, where a click can be lost on its way, one that
    // showed nothing is given once more.
    bool clickUntil(QPoint point, const std::function<bool()> &shown) const
    {
        program->click(point);
        if (waitUntil(shown, 5000))
            return true;
        if (!pressesMayBeLost())
            return false;
        program->click(point);
        return waitUntil(shown, 5000);
    }

    // Brings the view up and waits (bounded) until it shows; false when it did not come.
    bool show(View view) const
    {
        switch (view) {
        case View::Picture:
            return true;
        case View::Text:
        case View::JoinForm: {
            const int topic = view == View::Text ? 2 : JoinTopic;
            return clickUntil(captionPoint(topic), [&] { return menuLooks(shot(), at()) == expectedMenu(topic); });
        }
        case View::Contacts:
            program->moveTo(Icons[ContactsIcon].hover);
            if (!waitUntil([&] { return iconLook(shot(), at(), Icons[ContactsIcon]) == IconLook::Lit; }, 5000))
                return false;
            // The white contacts panel covers the topic picture.
            return clickUntil(Icons[ContactsIcon].hover, [&] {
                const QImage screen = shot();
                return !pictures::shows(screen, at() + QPoint(320, 116), pictures::artwork("topic1_aims.bmp"))
                    && screen.pixelColor(at() + ContactsSurface) == QColor(Qt::white);
            });
        }
        return false;
    }

    static void addColumns()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("button");
    }
    static void addRows(const QList<std::tuple<const char *, View, QPoint>> &places, const QList<int> &buttons)
    {
        for (const auto &[name, view, point] : places) {
            for (int button : buttons)
                QTest::addRow("%s, %s", name, button == 1 ? "left" : button == 2 ? "middle" : "right")
                    << view << point << button;
        }
    }

private slots:
    void surfaceDrags_data()
    {
        addColumns();
        addRows({{"background", View::Picture, Background},
                 {"menu heading", View::Picture, MenuHeading},
                 {"topic heading", View::Picture, TopicHeading},
                 {"title", View::Picture, Title},
                 {"topic picture", View::Picture, TopicPicture},
                 {"text area", View::Text, TextArea},
                 {"join backdrop", View::JoinForm, JoinBackdrop},
                 {"join surface", View::JoinForm, JoinSurface},
                 {"join photo", View::JoinForm, JoinPhoto},
                 {"message field", View::JoinForm, MessageField},
                 {"contacts surface", View::Contacts, ContactsSurface}},
                {1, 3});
        addRows({{"background", View::Picture, Background}, {"text area", View::Text, TextArea}}, {2});
    }
    void surfaceDrags()
    {
        QFETCH(View, view);
        QFETCH(QPoint, point);
        QFETCH(int, button);
        QVERIFY(show(view));
        const QPoint before = program->mainGeometry().topLeft();
        windows::dragFrom(*program, point, Delta, button, true);
        const auto moved = [&] { return program->mainGeometry().topLeft() == before + Delta; };
        // A drag whose press was lost on the way leaves the window where it
        // was: nested, it is tried once more.
        if (!waitUntil(moved, 5000) && pressesMayBeLost() && program->mainGeometry().topLeft() == before)
            windows::dragFrom(*program, point, Delta, button, true);
        QVERIFY2(waitUntil(moved, 5000),
                 qPrintable(QStringLiteral("window at %1,%2, from %3,%4")
                                .arg(program->mainGeometry().x()).arg(program->mainGeometry().y())
                                .arg(before.x()).arg(before.y())));
        program->saveScreenshot("01-dragged-" + fileName(QTest::currentDataTag()));
        // Let go, it stays: the pointer moving on takes it no further.
        QVERIFY(roundTrip(*program));
        QCOMPARE(program->mainGeometry().topLeft(), before + Delta);
        QCOMPARE(findWindows(QStringLiteral("Livorada")), QStringList{program->mainWindow()});
    }

    // A tap on a surface (press and release, no motion) moves nothing, and
    // leaves nothing holding the pointer: the window stays where it was as
    // the pointer moves on, and the program sees the pointer again.
    void tapLeavesNoMoveRunning_data()
    {
        addColumns();
        addRows({{"background", View::Picture, Background},
                 {"text area", View::Text, TextArea},
                 {"message field", View::JoinForm, MessageField}},
                {1, 3});
    }
    void tapLeavesNoMoveRunning()
    {
        QFETCH(View, view);
        QFETCH(QPoint, point);
        QFETCH(int, button);
        QVERIFY(show(view));
        const QPoint before = at();
        program->moveTo(point);
        program->press(button);
        program->release(button);
        program->moveToScreen(before + point + Delta);
        program->moveToScreen(before + point + 2 * Delta);
        const bool responds = roundTrip(*program);
        program->saveScreenshot("05-after-tap-" + fileName(QTest::currentDataTag()));
        QVERIFY2(responds, "the program does not get the pointer");
        QCOMPARE(at(), before);
    }

    // Under a window manager a left-button move is handed over to it: the
    // window goes on following the pointer while the program itself is
    // stopped. Another button's move stays the program's, so that it ends on
    // that button's release (mutter ends a handed move only on the release of
    // its own move button), except under weston, which moves a window only
    // itself and ends a move on any button's release.
    void moveIsTheWindowManagers()
    {
        const int button = 1;
        if (!windows::withWindowManager())
            QSKIP("without a window manager the program moves its window itself");
        const QPoint before = program->mainGeometry().topLeft();
        const QPoint start = before + Background;
        program->moveTo(Background);
        program->press(button);
        program->moveToScreen(start + Delta / 2);
        bool started = waitUntil([&] { return program->mainGeometry().topLeft() == before + Delta / 2; }, 5000);
        // The program puts the window where the pointer has taken it so far as
        // it hands the move over; from then on only the window manager moves it.
        const QPoint nudge(2, 1);
        program->moveToScreen(start + Delta / 2 + nudge);
        started = started
            && waitUntil([&] { return program->mainGeometry().topLeft() == before + Delta / 2 + nudge; }, 5000);
        const qint64 pid = program->process().processId();
        ::kill(pid, SIGSTOP);
        program->moveToScreen(start + Delta);
        const bool followed = started
            && waitUntil([&] { return program->mainGeometry().topLeft() == before + Delta; }, 5000);
        program->saveScreenshot("04-moved-while-stopped");
        program->release(button);
        ::kill(pid, SIGCONT);
        QVERIFY(started);
        QVERIFY(followed);
        QVERIFY(roundTrip(*program));
        QCOMPARE(program->mainGeometry().topLeft(), before + Delta);
    }

    void controlsDoNotDrag_data()
    {
        addColumns();
        addRows({{"menu bar", View::Picture, barPoint(5)},
                 {"menu caption", View::Picture, captionPoint(5)},
                 {"selection bar", View::Picture, barPoint(1)},
                 {"open group button", View::Picture, OpenGroupButton},
                 {"exit icon", View::Picture, Icons[ExitIcon].hover}},
                {1, 3});
        addRows({{"name field", View::JoinForm, NameField}, {"attach button", View::JoinForm, AttachButton}}, {1});
    }
    void controlsDoNotDrag()
    {
        QFETCH(View, view);
        QFETCH(QPoint, point);
        QFETCH(int, button);
        QVERIFY(show(view));
        const QPoint before = program->mainGeometry().topLeft();
        windows::dragFrom(*program, point, Delta, button, false);
        QVERIFY(roundTrip(*program));
        program->saveScreenshot("02-not-dragged-" + fileName(QTest::currentDataTag()));
        QCOMPARE(program->mainGeometry().topLeft(), before);
        // Released away from the control: nothing else came of the press either.
        QCOMPARE(program->process().state(), QProcess::Running);
        QVERIFY(findWindows(QStringLiteral("Открытие документа по выбору")).isEmpty());
        QVERIFY(findWindows(QStringLiteral("Open")).isEmpty());  // the file picker
    }

    // The window keeps its size: it asks for exactly one, and under a window
    // manager a request for another is refused.
    void cannotBeResized()
    {
        const QString fault = windows::sizeNotKept(program->mainWindow(), QSize(882, 451));
        program->saveScreenshot("03-after-resize-request");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(DragTest)
#include "tst_e2e_drag.moc"
