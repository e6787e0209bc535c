// Work put off until a window has drawn its first frame: it runs once, after
// that frame, or a while later for a window that is not drawn.
#include "first_frame.h"

#include <QTest>
#include <QWidget>

class FirstFrameTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstFrame()
    {
        QWidget window;
        window.resize(200, 100);
        int runs = 0;
        bool drawnBefore = false;
        afterFirstFrame(window, [&] {
            ++runs;
            drawnBefore = window.isVisible();
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);  // nothing drawn yet

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QVERIFY(drawnBefore);
        window.repaint();
        // Work asked for now runs after the next frame, by which the first
        // work would have run again had it not been done for good.
        bool laterRan = false;
        afterFirstFrame(window, [&] { laterRan = true; });
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(laterRan);
        QCOMPARE(runs, 1);
    }

    void runsForAWindowNeverDrawn()
    {
        QWidget window;
        int runs = 0;
        afterFirstFrame(window, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        QTRY_COMPARE_WITH_TIMEOUT(runs, 1, 5000);
    }

    void nothingRunsForAWindowGone()
    {
        int runs = 0;
        {
            QWidget window;
            afterFirstFrame(window, [&] { ++runs; });
        }
        // A window never drawn, asked for just after: its work runs at the
        // latest time, when the gone window's would have run too.
        QWidget neverDrawn;
        bool laterRan = false;
        afterFirstFrame(neverDrawn, [&] { laterRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(laterRan, 5000);
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(FirstFrameTest)
#include "tst_first_frame.moc"
