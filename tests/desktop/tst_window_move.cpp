// Moving a frameless window with the pointer on a real X server, the pointer
// driven by xdotool. Without a window manager the window follows the pointer
// itself; with one (LIVORADA_TEST_WM), it has the window manager do a
// left-button move and follows the pointer itself for any other button, so
// that every button's move ends on that button's release, whatever the window
// manager's own move button (mutter's). A window manager tells the window where it went
// only once the move is over, so the place during the move is asked of the X
// server. A press and release in place moves nothing and leaves the pointer
// and the keyboard free.

#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");

// A window whose presses of one button start a move, as the program's
// title areas do; it notes every press and where the pointer last moved.
class DragArea : public QWidget {
public:
    DragArea(DesktopServices &desktop, Qt::MouseButton button)
        : QWidget(nullptr, Qt::FramelessWindowHint), desktop_(desktop), button_(button)
    {
        setMouseTracking(true);
        setGeometry(200, 200, 300, 200);
    }

    int presses = 0;
    QPoint lastPointer;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        if (event->button() == button_)
            desktop_.moveWindow(this, event->button(), event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        lastPointer = event->globalPosition().toPoint();
    }

private:
    DesktopServices &desktop_;
    const Qt::MouseButton button_;
};

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("xdotool did not finish: ") + process.errorString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("xdotool failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

// Where the X server has the window's top-left corner on the screen.
QPoint placeOnScreen(const QWidget &window)
{
    xcb_connection_t *connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, xcb_window_t(window.winId()), root, 0, 0),
        nullptr);
    const QPoint place = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint(-1, -1);
    std::free(reply);
    return place;
}

bool near(const QPoint &a, const QPoint &b, int slack)
{
    return std::abs(a.x() - b.x()) <= slack && std::abs(a.y() - b.y()) <= slack;
}

// Whether another client could take the pointer and the keyboard now, as it
// cannot while a window manager is in a move.
bool nothingGrabbed()
{
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    auto *pointer = xcb_grab_pointer_reply(
        other, xcb_grab_pointer(other, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                XCB_CURRENT_TIME), nullptr);
    auto *keyboard = xcb_grab_keyboard_reply(
        other, xcb_grab_keyboard(other, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    const bool free = pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS && keyboard
                      && keyboard->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(pointer);
    std::free(keyboard);
    xcb_disconnect(other);  // lets go of whatever it took
    return free;
}

QString pointerTo(const QPoint &point)
{
    return xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

// Waits (bounded) until the window stands within `slack` of `place` while the
// pointer rests at `pointer`. A window manager that takes the move over only
// after the pointer got there moves the window from the pointer's next
// motion, which a hand gives it: so the pointer is nudged now and then.
bool reaches(const QWidget &window, const QPoint &pointer, const QPoint &place, int slack)
{
    QElapsedTimer waited;
    waited.start();
    for (int round = 1; !near(placeOnScreen(window), place, slack); ++round) {
        if (waited.elapsed() > 5000)
            return false;
        if (round % 10 == 0) {
            pointerTo(pointer + QPoint(1, 0));
            pointerTo(pointer);
        }
        QTest::qWait(25);
    }
    return true;
}

// Shows the window at its place with the pointer over it, `grip` being where
// on the screen; the caller checks QTest::currentTestFailed().
void showUnderPointer(DragArea &window, QPoint &grip)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.pos(), QPoint(200, 200));
    grip = window.pos() + QPoint(60, 60);
    QCOMPARE(pointerTo(grip), QString());
    QTRY_COMPARE(window.lastPointer, grip);
}

}  // namespace

class WindowMoveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowFollowsWhileTheButtonIsHeld_data()
    {
        QTest::addColumn<int>("xButton");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("endedByAnotherPress");  // else by the release
        QTest::addColumn<bool>("pressHandledLate");  // the pointer moved on before

        QTest::newRow("right button") << 3 << int(Qt::RightButton) << false << false;
        QTest::newRow("left button") << 1 << int(Qt::LeftButton) << false << false;
        QTest::newRow("middle button") << 2 << int(Qt::MiddleButton) << false << false;
        QTest::newRow("right button, release lost, another press")
            << 3 << int(Qt::RightButton) << true << false;
        QTest::newRow("right button, press handled when the pointer has moved on")
            << 3 << int(Qt::RightButton) << false << true;
        QTest::newRow("left button, press handled when the pointer has moved on")
            << 1 << int(Qt::LeftButton) << false << true;
    }
    void windowFollowsWhileTheButtonIsHeld()
    {
        QFETCH(int, xButton);
        QFETCH(int, button);
        QFETCH(bool, endedByAnotherPress);
        QFETCH(bool, pressHandledLate);

        // The window manager holds a window back a little at other windows' edges.
        const bool windowManagerMoves = qEnvironmentVariableIsSet("LIVORADA_TEST_WM") && button == Qt::LeftButton;
        if (endedByAnotherPress && windowManagerMoves)
            QSKIP("during its move the window manager has the pointer, and the other press, to itself");

        QtDesktopServices desktop(applicationTitle);
        DragArea window(desktop, Qt::MouseButton(button));
        // The pointer over the window first, then the button down on it.
        QPoint grip;
        showUnderPointer(window, grip);
        if (QTest::currentTestFailed())
            return;
        const QPoint start = window.pos();
        QCOMPARE(xdotool({"mousedown", QString::number(xButton)}), QString());
        // A program busy when the button goes down handles the press late: the
        // window still keeps the offset the pointer had at the press.
        if (pressHandledLate)
            QCOMPARE(pointerTo(grip + QPoint(30, 20)), QString());
        QTRY_COMPARE(window.presses, 1);

        const int slack = windowManagerMoves ? 20 : 0;
        const QPoint moved(100, 50);
        QCOMPARE(pointerTo(grip + moved), QString());
        QVERIFY2(reaches(window, grip + moved, start + moved, slack),
                 qPrintable(QStringLiteral("at %1,%2").arg(placeOnScreen(window).x()).arg(placeOnScreen(window).y())));
        const QPoint dragged = placeOnScreen(window);
        // While the window manager moves the window, it has the pointer to itself.
        if (windowManagerMoves)
            QCOMPARE(window.lastPointer, grip);

        if (endedByAnotherPress) {
            const int other = xButton == 1 ? 3 : 1;
            QCOMPARE(xdotool({"mousedown", QString::number(other)}), QString());
            QTRY_COMPARE(window.presses, 2);
        } else {
            QCOMPARE(xdotool({"mouseup", QString::number(xButton)}), QString());
        }

        // Once the window has seen the pointer's next move, it must have stayed,
        // and know where it is.
        const QPoint after = grip + moved + QPoint(30, 20);
        QCOMPARE(pointerTo(after), QString());
        QTRY_COMPARE(window.lastPointer, after);
        QCOMPARE(placeOnScreen(window), dragged);
        QTRY_COMPARE(window.pos(), dragged);
    }

    // A busy program handles a motion when the pointer has already gone on:
    // the window manager moves the window by what the pointer does from where
    // it is at the hand-over, so the window must stand there too, or it lags
    // behind the pointer for the rest of the move.
    void lateMotionKeepsTheGrip()
    {
        if (!qEnvironmentVariableIsSet("LIVORADA_TEST_WM"))
            QSKIP("without a window manager each motion places the window itself");
        QtDesktopServices desktop(applicationTitle);
        DragArea window(desktop, Qt::LeftButton);
        QPoint grip;
        showUnderPointer(window, grip);
        if (QTest::currentTestFailed())
            return;
        const QPoint start = window.pos();
        QCOMPARE(xdotool({"mousedown", "1"}), QString());
        QTRY_COMPARE(window.presses, 1);

        // The pointer is at `now` while the program is still at the motion
        // it saw at `seen`; no event is handled in between.
        const QPoint seen = grip + QPoint(20, 10);
        const QPoint now = grip + QPoint(100, 50);
        QCOMPARE(pointerTo(now), QString());
        QMouseEvent motion(QEvent::MouseMove, window.mapFromGlobal(seen).toPointF(), seen.toPointF(),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.windowHandle(), &motion);

        const QPoint further = grip + QPoint(150, 80);
        QCOMPARE(pointerTo(further), QString());
        QVERIFY2(reaches(window, further, start + (further - grip), 0),
                 qPrintable(QStringLiteral("at %1,%2").arg(placeOnScreen(window).x()).arg(placeOnScreen(window).y())));
        QCOMPARE(xdotool({"mouseup", "1"}), QString());
        QTRY_COMPARE(window.pos(), start + (further - grip));
        // The move is over: the window sees the pointer again, and stays.
        const QPoint after = further + QPoint(-30, -20);
        QCOMPARE(pointerTo(after), QString());
        QTRY_COMPARE(window.lastPointer, after);
        QCOMPARE(placeOnScreen(window), start + (further - grip));
    }

    // A tap (press and release with no motion, or less than the drag
    // distance) moves nothing, and nothing goes on holding the pointer or
    // the keyboard: the window sees the pointer's next moves and stays put.
    void tapMovesNothing_data()
    {
        QTest::addColumn<int>("xButton");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("nudge");  // where the pointer goes while the button is down
        for (const auto &[name, xButton, button] :
             {std::tuple{"left", 1, Qt::LeftButton}, {"right", 3, Qt::RightButton}, {"middle", 2, Qt::MiddleButton}}) {
            QTest::addRow("%s button, in place", name) << xButton << int(button) << QPoint();
            QTest::addRow("%s button, within the drag distance", name)
                << xButton << int(button) << QPoint(QApplication::startDragDistance() / 2, 1);
        }
    }
    void tapMovesNothing()
    {
        QFETCH(int, xButton);
        QFETCH(int, button);
        QFETCH(QPoint, nudge);

        QtDesktopServices desktop(applicationTitle);
        DragArea window(desktop, Qt::MouseButton(button));
        QPoint grip;
        showUnderPointer(window, grip);
        if (QTest::currentTestFailed())
            return;
        const QPoint start = placeOnScreen(window);
        QCOMPARE(xdotool({"mousedown", QString::number(xButton)}), QString());
        if (!nudge.isNull())
            QCOMPARE(pointerTo(grip + nudge), QString());
        QCOMPARE(xdotool({"mouseup", QString::number(xButton)}), QString());
        QTRY_COMPARE(window.presses, 1);

        for (const QPoint &away : {QPoint(100, 50), QPoint(150, 90)}) {
            QCOMPARE(pointerTo(grip + away), QString());
            QTRY_COMPARE(window.lastPointer, grip + away);
        }
        QCOMPARE(placeOnScreen(window), start);
        QVERIFY2(nothingGrabbed(), "the pointer or the keyboard is still held");
    }

    void cleanup()
    {
        // No button may stay down for the next case, whatever went wrong.
        xdotool({"mouseup", "1"});
        xdotool({"mouseup", "3"});
    }
};

QTEST_MAIN(WindowMoveTest)
#include "tst_window_move.moc"
