// The program on a desktop of two monitors (side by side, and in an L with a
// dead corner at the top left; one monitor in the plain runs): the main
// window put on a monitor, the chooser opens at its place measured from that
// monitor's top-left corner.
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"
#include "windows.h"

#include <QTest>

using namespace main_window;

namespace {

const QString ChooserTitle = QStringLiteral("Открытие документа по выбору");
constexpr QPoint ChooserPlace{222, 251};
constexpr QPoint LeaveButton{768, 539};

QString layoutName() { return qEnvironmentVariable("LIVORADA_MONITORS_CASE", QStringLiteral("one")); }

}  // namespace

class MonitorsTest : public ProgramTest {
    Q_OBJECT

public:
    MonitorsTest() : ProgramTest(Background) {}

private slots:
    // The main window's place (its corner) and where the chooser's frame opens.
    void chooserOnTheMainWindowsMonitor_data()
    {
        QTest::addColumn<QPoint>("mainPlace");
        QTest::addColumn<QPoint>("chooserPlace");
        if (layoutName() == QLatin1String("side")) {
            QTest::newRow("first monitor") << QPoint(519, 314) << ChooserPlace;
            QTest::newRow("second monitor") << QPoint(2439, 314) << QPoint(2142, 251);
        } else if (layoutName() == QLatin1String("l")) {
            QTest::newRow("top monitor") << QPoint(1799, 314) << QPoint(1502, 251);
            QTest::newRow("bottom monitor") << QPoint(199, 1366) << QPoint(222, 1331);
            QTest::newRow("mostly on the bottom, partly in the dead corner")
                << QPoint(900, 900) << QPoint(222, 1331);
        } else {
            QTest::newRow("one monitor") << QPoint(100, 100) << ChooserPlace;
        }
    }
    void chooserOnTheMainWindowsMonitor()
    {
        QFETCH(QPoint, mainPlace);
        QFETCH(QPoint, chooserPlace);
        xdotool({"windowmove", "--sync", program->mainWindow(), QString::number(mainPlace.x()),
                 QString::number(mainPlace.y())});
        QVERIFY(waitUntil([&] { return program->mainGeometry().topLeft() == mainPlace; }, 5000));
        program->moveTo(Background);
        program->click(OpenGroupButton);
        const std::optional<QString> chooser = waitForWindow(ChooserTitle);
        QVERIFY(chooser);
        program->saveScreenshot("01-chooser-" + QString(QTest::currentDataTag()).replace(u' ', u'-'));
        // Where the window manager has framed and placed it: the frame comes
        // a little after the window.
        waitUntil([&] { return windows::outerGeometry(*chooser).topLeft() == chooserPlace; }, 5000);
        QCOMPARE(windows::outerGeometry(*chooser).topLeft(), chooserPlace);
        clickInWindow(*program, *chooser, LeaveButton);
        QVERIFY(waitForNoWindow(ChooserTitle));
    }
};

QTEST_MAIN(MonitorsTest)
#include "tst_e2e_monitors.moc"
