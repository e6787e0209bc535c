/*
 * Calls the four box functions of QtDesktopServices and checks what a user would meet: the
 * wording, icon, button, place, size and owner of each box. The box is modal, so a BoxWatcher
 * created before the call does the looking: its timer polls while the box is open, takes a
 * snapshot and presses OK. The checks run on that snapshot after the call has returned. Positions
 * are compared in the X server's pixels, so sizes that Qt reports are converted first.
 */
#include "box_watcher.h"
#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <functional>

namespace {

// A rectangle of the program's pixels in the X server's, in which frames are
// measured: at a scale (the variants with QT_SCALE_FACTOR) scaled from the
// screen's corner, as Qt does.
QRect inServerPixels(const QRect &rect)
{
    // Only the distance from the screen's corner is scaled; the corner itself stays put. With the
    // corner at (1920, 0) and a ratio of 2, a 200x150 rectangle at (2020, 50) becomes 400x300 at
    // (2120, 100). At a ratio of 1 nothing changes.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen->devicePixelRatio();
    const QPoint corner = screen->geometry().topLeft();
    return QRect(corner + (rect.topLeft() - corner) * ratio, rect.size() * ratio);
}

const QString applicationTitle = QStringLiteral("Ливорада");

using BoxCall = std::function<void(DesktopServices &, const QString &)>;

// Turns the word in a test row into a call on the service. A name that matches none of the three
// comparisons, "report" among them, ends in reportError, so a misspelt word raises no error here.
BoxCall boxCall(const QString &name)
{
    if (name == "error")
        return [](DesktopServices &d, const QString &text) { d.errorBox(text); };
    if (name == "information")
        return [](DesktopServices &d, const QString &text) { d.informationBox(text); };
    if (name == "plain")
        return [](DesktopServices &d, const QString &text) { d.plainBox(text); };
    return [](DesktopServices &d, const QString &text) { d.reportError(text); };
}

}  // namespace

// One object serves every row, so the program window stays up throughout, while the service and
// the watcher are made anew for each row.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A program window in the screen's corner, active: the boxes must not
        // be placed on it.
        programWindow_.setWindowTitle(QStringLiteral("Окно программы"));
        programWindow_.setGeometry(0, 0, 200, 150);
        programWindow_.show();
        programWindow_.activateWindow();
        // A failure here keeps Qt Test from running any of the test functions.
        QVERIFY(QTest::qWaitForWindowExposed(&programWindow_));
    }

    void showsTextLiterallyWithOneOkButton_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("shown");

        // Held as int because a row's value must have exactly its column's type; the bare
        // enumerators would not match the int column.
        const int critical = QMessageBox::Critical;
        const int information = QMessageBox::Information;
        const int none = QMessageBox::NoIcon;

        QTest::newRow("error box") << "error" << "Файл не найден" << "Error" << critical
                                   << "Файл не найден";
        QTest::newRow("information box") << "information" << "Адрес скопирован" << "Information"
                                         << information << "Адрес скопирован";
        QTest::newRow("plain box") << "plain" << "Добро пожаловать" << applicationTitle << none
                                   << "Добро пожаловать";
        // Text with a known tag can pass for rich text under Qt::AutoText, and the tag would then
        // vanish from the box.
        QTest::newRow("markup shown literally") << "plain" << "<b>x@yyyy" << applicationTitle
                                                << none << "<b>x@yyyy";
        QTest::newRow("entity shown literally") << "information" << "a &amp; b<br>c"
                                                << "Information" << information << "a &amp; b<br>c";
        QTest::newRow("CR breaks a line") << "plain" << "Первая\rвторая" << applicationTitle << none
                                          << "Первая\nвторая";
        QTest::newRow("LF breaks a line") << "plain" << "Первая\nвторая" << applicationTitle << none
                                          << "Первая\nвторая";
        QTest::newRow("CR LF breaks one line") << "error" << "Первая\r\nвторая" << "Error"
                                               << critical << "Первая\nвторая";
        // Only a CR directly followed by LF counts as one break. Here CR CR gives two, CR LF one,
        // and LF CR two again.
        QTest::newRow("mixed breaks") << "plain" << "a\r\rb\r\nc\n\rd" << applicationTitle << none
                                      << "a\n\nb\nc\n\nd";
        QTest::newRow("report gets a period") << "report" << "Не удалось открыть файл"
                                              << applicationTitle << critical
                                              << "Не удалось открыть файл.";
        QTest::newRow("report keeps its mark") << "report" << "Нет связи!" << applicationTitle
                                               << critical << "Нет связи!";
        // The period goes after the last line only, not at each break.
        QTest::newRow("report of two lines") << "report" << "Ошибка\rпри чтении" << applicationTitle
                                             << critical << "Ошибка\nпри чтении.";
        // The closing bracket of a tag is no end mark, so a period still follows it.
        QTest::newRow("report shown literally") << "report" << "<i>x</i>" << applicationTitle
                                                << critical << "<i>x</i>.";
    }
    void showsTextLiterallyWithOneOkButton()
    {
        QFETCH(QString, call);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        QFETCH(int, icon);
        QFETCH(QString, shown);

        QtDesktopServices desktop(applicationTitle);
        // Must exist before the call: the box holds the call until it is closed, and the watcher's
        // timer is what closes it.
        BoxWatcher watcher;
        boxCall(call)(desktop, text);

        // Has to come before seen(), which reads an optional that is empty until a box was
        // noticed. A failed check leaves the function here.
        QVERIFY2(watcher.sawBox(), "no modal message box was shown");
        const BoxWatcher::Seen &seen = watcher.seen();
        QCOMPARE(seen.caption, caption);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(seen.shownText, shown);
        QCOMPARE(seen.shownFormat, Qt::PlainText);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        QVERIFY(!seen.hasParent);
        QVERIFY2(watcher.closedByOk(), "pressing OK did not close the box");
    }

    void boxSitsInTheMiddleOfTheScreen_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("error box") << "error";
        QTest::newRow("information box") << "information";
        QTest::newRow("plain box") << "plain";
        QTest::newRow("error report") << "report";
    }
    void boxSitsInTheMiddleOfTheScreen()
    {
        QFETCH(QString, call);
        if (qEnvironmentVariable("LIVORADA_TEST_WM") == QLatin1String("weston"))
            QSKIP("weston's shell chooses where a new box goes and keeps none of the place the program gives it");

        QtDesktopServices desktop(applicationTitle);
        BoxWatcher watcher;
        boxCall(call)(desktop, QStringLiteral("Текст\rв две строки"));

        QVERIFY2(watcher.sawBox(), "no modal message box was shown");
        const QRect area = inServerPixels(watcher.seen().screenArea);
        // Under a window manager the frame it reports is what is centred;
        // without one the box has no frame.
        const QRect box = watcher.seen().frameOnScreen.value_or(inServerPixels(watcher.seen().geometry));
        // To the pixel, at every scale.
        const int slack = 1;
        // QRect::center() rounds to whole pixels: a width of 200 from 0 has its centre at 99, not
        // 99.5. An odd-sized box on an even-sized area can therefore differ by one though it is
        // centred.
        const QPoint offCentre = box.center() - area.center();
        QVERIFY2(std::abs(offCentre.x()) <= slack && std::abs(offCentre.y()) <= slack,
                 qPrintable(QStringLiteral("box's frame at %1,%2 %3x%4 on a screen area of %5x%6")
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(area.width()).arg(area.height())));
    }

    // A text too large for the screen's free area shows shortened in its
    // middle: the box and its button stay on screen, and a screen reader
    // still reads the whole text.
    void boxNeverLargerThanTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        // One unbroken run of letters, with no space inside it at which a line could wrap.
        QTest::newRow("an address of 32,767 characters without @")
            << QStringLiteral("Адрес Email ~%1~ не корректен!").arg(QString(32767, u'a'));
        QString lines;
        for (int i = 0; i < 2000; ++i)
            lines += QStringLiteral("строка %1\r").arg(i);
        QTest::newRow("2,000 lines") << lines;
        QTest::newRow("10,000 words") << QStringLiteral("слово ").repeated(10000) + QStringLiteral("конец");
        // Each emoji takes two UTF-16 units, so a cut at an arbitrary index could split one.
        QTest::newRow("20,000 emoji") << QStringLiteral("😀").repeated(20000);
    }
    void boxNeverLargerThanTheScreen()
    {
        QFETCH(QString, text);
        QtDesktopServices desktop(applicationTitle);
        BoxWatcher watcher;
        desktop.plainBox(text);

        QVERIFY2(watcher.sawBox(), "no modal message box was shown");
        const BoxWatcher::Seen &seen = watcher.seen();
        const QRect box = seen.frameOnScreen.value_or(inServerPixels(seen.geometry));
        // Weston's shell puts a new box where it likes: there its size counts.
        const bool placed = qEnvironmentVariable("LIVORADA_TEST_WM") != QLatin1String("weston");
        const QRect screenArea = inServerPixels(seen.screenArea);
        // Where the place doesn't count, the area is moved to the box's own corner, so that
        // contains() compares sizes alone.
        const QRect area = placed ? screenArea : QRect(box.topLeft(), screenArea.size());
        QVERIFY2(area.contains(box),
                 qPrintable(QStringLiteral("box's frame at %1,%2 %3x%4 on a screen area of %5x%6")
                                .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                                .arg(seen.screenArea.width()).arg(seen.screenArea.height())));
        // One for one is enough, as no text in these rows has a CR LF pair.
        const QString whole = QString(text).replace(u'\r', u'\n');
        // The index is -1 if nothing was cut out and 0 if no beginning was kept; both fail the
        // next check.
        const qsizetype ellipsis = seen.shownText.indexOf(QChar(0x2026));
        QVERIFY2(ellipsis > 0, qPrintable(seen.shownText.left(200)));
        const QString head = seen.shownText.left(ellipsis);
        const QString tail = seen.shownText.mid(ellipsis + 1);
        QVERIFY(whole.startsWith(head));
        // The emptiness check is needed because every string ends with an empty one.
        QVERIFY(!tail.isEmpty() && whole.endsWith(tail));
        // Half of a split emoji turns into the replacement character in toUcs4(), which reveals a
        // cut inside a pair.
        QVERIFY(!QStringView(seen.shownText).toUcs4().contains(QChar::ReplacementCharacter));
        // The label's accessible name must carry the full text although the label shows the
        // shortened one.
        QCOMPARE(seen.readText, whole);
        QVERIFY2(watcher.closedByOk(), "pressing OK did not close the box");
    }

    void boxBelongsToTheMainWindowOnceThereIsOne_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("mainWindowKnown");
        for (const char *call : {"error", "information", "plain", "report"}) {
            QTest::addRow("%s box before the main window", call) << call << false;
            QTest::addRow("%s box of the main window", call) << call << true;
        }
    }
    void boxBelongsToTheMainWindowOnceThereIsOne()
    {
        QFETCH(QString, call);
        QFETCH(bool, mainWindowKnown);
        // The watcher fills in transientFor on xcb only; elsewhere it stays 0 and the rows with a
        // main window would fail.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("ownership is the X server's");

        QtDesktopServices desktop(applicationTitle);
        // The owner is set before the box opens. The service is new for each row, so an owner from
        // an earlier row does not linger.
        if (mainWindowKnown)
            desktop.setMainWindow(&programWindow_);
        BoxWatcher watcher;
        boxCall(call)(desktop, QStringLiteral("Текст"));

        QVERIFY2(watcher.sawBox(), "no modal message box was shown");
        // Never Qt's hidden leader window: the main window's, or none at all.
        QCOMPARE(watcher.seen().transientFor, mainWindowKnown ? programWindow_.winId() : WId(0));
    }

private:
    QWidget programWindow_;
};

QTEST_MAIN(MessageBoxesTest)
#include "tst_message_boxes.moc"
