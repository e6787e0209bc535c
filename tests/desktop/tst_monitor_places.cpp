// The windows on a desktop of two monitors (side by side, and in an L with a
// dead corner at the top left): each secondary window stands at its place
// measured from the top-left of the monitor the main window is mostly on, a
// message box in the middle of that monitor's work area, and a main window
// dragged off every monitor comes back onto the nearest.
#include "box_watcher.h"
#include "desktop/qt_desktop_services.h"
#include "secondary_window.h"
#include "x_window_facts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const QString title = QStringLiteral("Ливорада");

struct Layout {
    QString name;
    QList<QRect> monitors;
};

// As with-xvfb sets them up from LIVORADA_XVFB_MONITORS.
const QList<Layout> layouts = {
    {"side", {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}}},
    {"l", {{1280, 0, 1920, 1080}, {0, 1080, 1280, 1024}}},
};

QString layoutName() { return qEnvironmentVariable("LIVORADA_MONITORS_CASE"); }

// The main window's stand-in: borderless, of the main window's size, and
// dragged by a press of any button, as the main window is.
class MainWindow : public QWidget {
public:
    explicit MainWindow(QPoint place, DesktopServices *services = nullptr) : services_(services)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(882, 451);
        setMouseTracking(true);
        move(place);
        show();
    }
    int presses = 0;
    QPoint lastPointer;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        if (services_)
            services_->moveWindow(this, event->button(), event->globalPosition().toPoint());
    }
    void mouseMoveEvent(QMouseEvent *event) override { lastPointer = event->globalPosition().toPoint(); }

private:
    DesktopServices *services_;
};

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool pointerTo(QPoint point)
{
    return xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

// Where the window's frame stands on the screen once it has stopped moving,
// read while it is shown modally; then it is closed.
QRect placeShown(QtDesktopServices &services, SecondaryWindow &window)
{
    QRect seen;
    std::optional<QRect> last;
    int steady = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        const std::optional<QRect> frame = frameOnScreen(window.winId());
        steady = frame == last ? steady + 1 : 0;
        last = frame;
        if (steady < 10)
            return;
        seen = frame.value_or(QRect());
        window.reject();
    });
    poll.start(20);
    // Bounded: a window that never settles is closed all the same.
    QTimer::singleShot(10000, &window, [&] { window.reject(); });
    services.showModal(window);
    return seen;
}

bool mainWindowAt(const MainWindow &main, QPoint place)
{
    return QTest::qWaitFor([&] {
        const std::optional<QRect> frame = frameOnScreen(main.winId());
        return frame && frame->topLeft() == place;
    }, 5000);
}

}  // namespace

class MonitorPlacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const auto layout = std::find_if(layouts.begin(), layouts.end(),
                                         [](const Layout &l) { return l.name == layoutName(); });
        QVERIFY2(layout != layouts.end(), "LIVORADA_MONITORS_CASE names no layout");
        QList<QRect> seen;
        for (const QScreen *screen : QGuiApplication::screens())
            seen << screen->geometry();
        QCOMPARE(seen, layout->monitors);
    }

    // The chooser, the history window and the sender dialog: their places,
    // sizes as the program gives them.
    void secondaryWindowOnTheMainWindowsMonitor_data()
    {
        QTest::addColumn<QPoint>("mainPlace");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        const QPoint chooser(222, 251), history(236, 176);
        const QSize chooserSize(860, 560), historySize(400, 357), senderSize(550, 164);
        if (layoutName() == QLatin1String("side")) {
            QTest::newRow("first monitor, chooser") << QPoint(519, 314) << chooser << chooserSize << chooser;
            QTest::newRow("second monitor, chooser")
                << QPoint(2439, 314) << chooser << chooserSize << QPoint(2142, 251);
            QTest::newRow("second monitor, history")
                << QPoint(2439, 314) << history << historySize << QPoint(2156, 176);
            QTest::newRow("mostly on the second, sender")
                << QPoint(1700, 100) << history << senderSize << QPoint(2156, 176);
        } else {
            QTest::newRow("top monitor, chooser")
                << QPoint(1799, 314) << chooser << chooserSize << QPoint(1502, 251);
            QTest::newRow("top monitor, sender")
                << QPoint(1799, 314) << history << senderSize << QPoint(1516, 176);
            QTest::newRow("bottom monitor, chooser")
                << QPoint(199, 1366) << chooser << chooserSize << QPoint(222, 1331);
            QTest::newRow("bottom monitor, history")
                << QPoint(199, 1366) << history << historySize << QPoint(236, 1256);
            // Partly in the dead corner, more of it on the bottom monitor.
            QTest::newRow("mostly on the bottom, chooser")
                << QPoint(900, 900) << chooser << chooserSize << QPoint(222, 1331);
            // Too low on the bottom monitor for the chooser: it moves up into
            // it, its frame's room (unknown at its first showing) and all.
            QTest::newRow("bottom monitor, chooser low")
                << QPoint(199, 1366) << QPoint(222, 600) << chooserSize << QPoint(222, 1504);
        }
    }
    void secondaryWindowOnTheMainWindowsMonitor()
    {
        QFETCH(QPoint, mainPlace);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        MainWindow main(mainPlace);
        QVERIFY(mainWindowAt(main, mainPlace));
        QtDesktopServices services(title);
        services.setMainWindow(&main);
        SecondaryWindow window(services, {"Form4", "Окно", place, size, false, QString()}, {});
        QCOMPARE(placeShown(services, window).topLeft(), expected);
    }

    // A box comes up in the middle of the main window's monitor's work area.
    void boxInTheMiddleOfTheMainWindowsMonitor_data()
    {
        QTest::addColumn<QPoint>("mainPlace");
        QTest::addColumn<int>("monitor");
        if (layoutName() == QLatin1String("side")) {
            QTest::newRow("first monitor") << QPoint(519, 314) << 0;
            QTest::newRow("second monitor") << QPoint(2439, 314) << 1;
        } else {
            QTest::newRow("top monitor") << QPoint(1799, 314) << 0;
            QTest::newRow("bottom monitor") << QPoint(199, 1366) << 1;
            QTest::newRow("mostly on the bottom") << QPoint(900, 900) << 1;
            QTest::newRow("mostly on the top") << QPoint(1100, 800) << 0;
        }
    }
    void boxInTheMiddleOfTheMainWindowsMonitor()
    {
        QFETCH(QPoint, mainPlace);
        QFETCH(int, monitor);
        MainWindow main(mainPlace);
        QVERIFY(mainWindowAt(main, mainPlace));
        QtDesktopServices services(title);
        services.setMainWindow(&main);
        BoxWatcher watcher;
        services.reportError(QStringLiteral("Текст"));
        QVERIFY2(watcher.sawBox(), "no modal message box was shown");
        const QRect box = watcher.seen().frameOnScreen.value_or(watcher.seen().geometry);
        const QRect area = QGuiApplication::screens().at(monitor)->availableGeometry();
        const QPoint offCentre = box.center() - area.center();
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("box's frame at %1,%2 %3x%4, the monitor's middle at %5,%6")
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(area.center().x()).arg(area.center().y())));
    }

    // A drag may end anywhere, but one that leaves less than a heading bar's
    // height of the window on every monitor brings it back onto the nearest.
    void dragOffEveryMonitorComesBack_data()
    {
        QTest::addColumn<int>("xButton");
        QTest::addColumn<QPoint>("mainPlace");
        QTest::addColumn<QPoint>("grip");  // the window's point pressed
        QTest::addColumn<QPoint>("delta");
        QTest::addColumn<QPoint>("expected");
        const bool windowManager = qEnvironmentVariableIsSet("LIVORADA_TEST_WM");
        // The pointer stops at the screen's edge, so a window goes off it
        // only as far as its grip allows.
        const QPoint nearLeft(20, 20), nearBottom(60, 440), inside(60, 60);
        if (layoutName() == QLatin1String("side")) {
            // A window manager keeps a program's own move of its window from
            // taking it off the screen.
            if (!windowManager) {
                QTest::newRow("right button, 21 px left on the second")
                    << 3 << QPoint(2439, 314) << nearLeft << QPoint(1400, 0) << QPoint(2958, 314);
                QTest::newRow("right button, 11 px left below the top")
                    << 3 << QPoint(519, 314) << nearBottom << QPoint(0, -800) << QPoint(519, 0);
            }
            QTest::newRow("right button, 101 px left on the second: stays")
                << 3 << QPoint(2439, 314) << inside << QPoint(1300, 0) << QPoint(3739, 314);
            if (windowManager)
                QTest::newRow("left button, the window manager's move, 21 px left")
                    << 1 << QPoint(2439, 314) << nearLeft << QPoint(1400, 0) << QPoint(2958, 314);
        } else {
            QTest::newRow("right button, into the dead corner")
                << 3 << QPoint(1400, 100) << inside << QPoint(-1300, 0) << QPoint(1280, 100);
            if (!windowManager)
                QTest::newRow("right button, from the bottom up into the dead corner")
                    << 3 << QPoint(100, 1300) << inside << QPoint(0, -1000) << QPoint(100, 1080);
            QTest::newRow("right button, half in the dead corner: stays")
                << 3 << QPoint(1400, 100) << inside << QPoint(-500, 0) << QPoint(900, 100);
            if (windowManager)
                QTest::newRow("left button, the window manager's move, into the dead corner")
                    << 1 << QPoint(1400, 100) << inside << QPoint(-1300, 0) << QPoint(1280, 100);
        }
    }
    void dragOffEveryMonitorComesBack()
    {
        QFETCH(int, xButton);
        QFETCH(QPoint, mainPlace);
        QFETCH(QPoint, grip);
        QFETCH(QPoint, delta);
        QFETCH(QPoint, expected);
        QtDesktopServices services(title);
        MainWindow main(mainPlace, &services);
        QVERIFY(mainWindowAt(main, mainPlace));
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // The window hears of the pointer once it is over it; on a loaded
        // machine the first move may come before the window is there, so the
        // pointer goes to and fro by a pixel until it does.
        int nudge = 0;
        QPoint pressAt;
        QVERIFY(QTest::qWaitFor([&] {
            pressAt = mainPlace + grip + QPoint(nudge ^= 1, 0);
            pointerTo(pressAt);
            QTest::qWait(20);
            return main.lastPointer == pressAt;
        }, 5000));
        QVERIFY(xdotool({"mousedown", QString::number(xButton)}));
        QTRY_COMPARE(main.presses, 1);
        // In steps, as a hand moves; the window manager's move starts from
        // a motion after it took the pointer.
        constexpr int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            QVERIFY(pointerTo(pressAt + delta * i / steps));
            QTest::qWait(20);
        }
        QVERIFY(xdotool({"mouseup", QString::number(xButton)}));
        QVERIFY2(mainWindowAt(main, expected),
                 qPrintable(QStringLiteral("the window at %1,%2, expected at %3,%4")
                                .arg(frameOnScreen(main.winId()).value_or(QRect()).x())
                                .arg(frameOnScreen(main.winId()).value_or(QRect()).y())
                                .arg(expected.x()).arg(expected.y())));
    }
};

QTEST_MAIN(MonitorPlacesTest)
#include "tst_monitor_places.moc"
