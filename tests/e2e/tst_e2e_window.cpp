// The main window as the desktop shows it: size, place, frame, pictures,
// icons, drag and exit; a second copy refused.
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// Drives the running program from outside and judges it by what the desktop reports: window
// geometry, a picture of the screen, xprop's output and the way the process ends. The tests share
// the program held by the fixture, and the last starts a second session beside it in the same
// environment. Colours are matched by ranges, white alone exactly, so a slight change of shade
// passes. Qt Test runs the slots in order, and the last needs a running program although the one
// before it has ended one.
bool isDarkBlue(const QColor &c) { return c.blue() > 80 && c.red() < 60 && c.green() < 80; }
// White, with red at 255, stays out because red must be below 220.
bool isLightBlue(const QColor &c) { return c.blue() > 200 && c.red() > 120 && c.red() < 220; }
bool isWhite(const QColor &c) { return c == QColor(Qt::white); }
bool isGreen(const QColor &c) { return c.green() > 150 && c.red() < 160 && c.blue() < 160; }
// The limits on green part orange from red, which has little of it, and from yellow, which has
// much.
bool isOrange(const QColor &c) { return c.red() > 200 && c.green() > 100 && c.green() < 200 && c.blue() < 120; }

QString describe(const QColor &c) { return c.name(); }

}  // namespace

class WindowTest : public ProgramTest {
    Q_OBJECT

public:
    WindowTest() : ProgramTest(ClearOfControls, Desktop::WholeRun) {}

private slots:
    void sizePlaceAndPictures()
    {
        const QRect geometry = program->mainGeometry();
        QCOMPARE(geometry.size(), QSize(882, 451));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centres are rounded to whole pixels, so each axis may be one off.
        QVERIFY2(qAbs(geometry.center().x() - screen.center().x()) <= 1
                     && qAbs(geometry.center().y() - screen.center().y()) <= 1,
                 qPrintable(QStringLiteral("window at %1,%2").arg(geometry.x()).arg(geometry.y())));
        QCOMPARE(windowTitle(program->mainWindow()), QStringLiteral("Livorada"));
        program->saveScreenshot("01-start");

        const QImage shot = program->screen();
        // Points count from the window's top left corner, and all are read from the one shot
        // above.
        const auto at = [&](int x, int y) { return shot.pixelColor(geometry.topLeft() + QPoint(x, y)); };
        QVERIFY2(isDarkBlue(at(700, 60)), qPrintable(describe(at(700, 60))));
        QVERIFY2(isLightBlue(at(3, 200)), qPrintable(describe(at(3, 200))));
        QVERIFY2(isWhite(at(200, 420)), qPrintable(describe(at(200, 420))));
        QVERIFY2(isGreen(at(160, 130)), qPrintable(describe(at(160, 130))));
        // Every bar but the first topic's, which is shown.
        for (TopicNumber k = TopicTable::First + 1; k <= TopicTable::Last; ++k) {
            const QColor bar = at(160, main_window::barTop(k) + 12);
            QVERIFY2(isOrange(bar), qPrintable(QStringLiteral("bar %1: %2").arg(k).arg(describe(bar))));
        }
    }

    void programIconGivenOnceUp()
    {
        // Given once the window is up: the desktop shows it in each size a
        // window manager draws.
        const auto icons = [](const QString &window) {
            QProcess xprop;
            xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_WM_ICON"});
            xprop.waitForFinished(5000);
            return QString::fromUtf8(xprop.readAllStandardOutput());
        };
        QString seen;
        // Asked again until the icon is there; seen keeps the last answer for the sizes below and
        // for the failure text.
        const bool given = waitUntil([&] {
            seen = icons(program->mainWindow());
            return seen.contains(QStringLiteral("Icon (16 x 16)"));
        }, 10000);
        QVERIFY2(given, qPrintable(seen.left(200)));
        // arg fills both %1 places, so 22 looks for "Icon (22 x 22)".
        for (int size : {22, 24, 32, 48, 64})
            QVERIFY2(seen.contains(QStringLiteral("Icon (%1 x %1)").arg(size)), qPrintable(QString::number(size)));
    }

    void exitIconEndsProgram()
    {
        program->moveTo({849, 21});
        program->click({849, 21});
        QVERIFY(program->waitForExit());
        // Comes first because an exit code means something only after a normal exit.
        QCOMPARE(program->process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->process().exitCode(), 0);
    }

    void secondCopyRefused()
    {
        ProgramSession second(desktop->environment());
        second.process().start(QStringLiteral(LIVORADA_PROGRAM), {});
        const std::optional<QString> box = waitForWindowOf(second.process(), QStringLiteral("Error"));
        QVERIFY(box);
        program->saveScreenshot("02-second-copy");
        // Shown before the second copy has a main window, the box has no owner.
        QCOMPARE(ownerOf(*box), QString());
        QVERIFY(findWindows(QStringLiteral("Livorada")).size() == 1);  // the second shows no window of its own
        // The second copy waits on its box, so it must be answered before the exit is awaited.
        answerBox(*box);
        QVERIFY(second.waitForExit());
        QCOMPARE(second.process().exitCode(), 0);
        QCOMPARE(program->process().state(), QProcess::Running);
    }
};

QTEST_MAIN(WindowTest)
#include "tst_e2e_window.moc"
