// The main window first shows centred, but never with its header off the screen.
#include "window_placement.h"

#include <QTest>

// Places a window of one fixed size in various free areas of a screen, given in desktop
// coordinates.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void firstPlace_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        // (1280 - 882) / 2 = 199 and (1024 - 451) / 2 = 286.5, cut to 286.
        QTest::newRow("1280x1024: centred") << QRect(0, 0, 1280, 1024) << QPoint(199, 286);
        QTest::newRow("a panel on top: centred below it") << QRect(0, 30, 1280, 994) << QPoint(199, 301);
        // Centring would give x = (800 - 882) / 2 = -41, so the area's left edge is used instead.
        QTest::newRow("800x600: left edge on the screen") << QRect(0, 0, 800, 600) << QPoint(0, 74);
        QTest::newRow("800x600, a panel on the left") << QRect(48, 0, 752, 600) << QPoint(48, 74);
        QTest::newRow("1280x1024 at scale 2") << QRect(0, 0, 640, 512) << QPoint(0, 30);
        QTest::newRow("smaller both ways") << QRect(0, 24, 640, 400) << QPoint(0, 24);
        QTest::newRow("second screen on the right") << QRect(1280, 0, 800, 600) << QPoint(1280, 74);
        QTest::newRow("exactly the window's size") << QRect(0, 0, 882, 451) << QPoint(0, 0);
    }
    void firstPlace()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        // The leading :: is needed, as the slot of the same name hides the function.
        QCOMPARE(::firstPlace(available, QSize(882, 451)), place);
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "tst_window_placement.moc"
