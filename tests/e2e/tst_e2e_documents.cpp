// The document chooser and the history window, driven with the real pointer
// and keyboard: the chooser hands the chosen document from the program's
// text folder to the desktop's word processor, refuses without a choice,
// stays open and keeps its choice; the lit history icon brings up the history.
#include "document_list.h"
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"
#include "windows.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

using namespace main_window;

namespace {

const QString ChooserTitle = QStringLiteral("Открытие документа по выбору");
const QString HistoryTitle = QStringLiteral("Краткая история образования");
constexpr QPoint ChooserPlace{222, 251};
constexpr QSize ChooserSize{860, 560};
constexpr QPoint HistoryPlace{236, 176};
constexpr QSize HistorySize{400, 357};
constexpr QPoint OpenButton{212, 539};   // "Открыть документ, выбранный из списка тем"
constexpr QPoint LeaveButton{768, 539};  // "Покинуть опцию выбора"
constexpr QRect ListArea{8, 40, 841, 481};

QString documentPath(int item)
{
    return windows::programFolder() + QStringLiteral("/text/") + QString::fromUtf8(DocumentFiles[item]);
}

// The round marks of the chooser's list, found in its window's picture: in
// a column through them, each is a short run of pixels unlike the list's
// ground (the column's commonest colour), and across its middle row it spans
// from its left edge to its right. Their middles, top to bottom; empty when no
// column shows one mark for each document.
QList<QPoint> radioMarks(const QImage &window)
{
    const int top = ListArea.top() + 30, bottom = ListArea.bottom() - 4;  // inside the list's frame
    for (int x = ListArea.left() + 4; x < ListArea.left() + 40; ++x) {
        QHash<QRgb, int> counts;
        for (int y = top; y < bottom; ++y)
            ++counts[window.pixel(x, y)];
        const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                             [](auto a, auto b) { return a.second < b.second; })->first;
        const auto onMark = [&](int px, int py) { return !pictures::near(window.pixel(px, py), ground, 8); };
        QList<QPoint> middles;
        bool fits = true;
        int runStart = -1;
        for (int y = top; y < bottom && fits; ++y) {
            if (onMark(x, y) && runStart < 0)
                runStart = y;
            if (!onMark(x, y) && runStart >= 0) {
                const int length = y - runStart;
                fits = length >= 10 && length <= 20;
                const int middle = runStart + length / 2;
                int left = x, right = x;
                while (left > ListArea.left() && onMark(left - 1, middle))
                    --left;
                while (right < ListArea.right() && onMark(right + 1, middle))
                    ++right;
                middles << QPoint((left + right + 1) / 2, middle);
                runStart = -1;
            }
        }
        if (fits && runStart < 0 && middles.size() == DocumentCount)
            return middles;
    }
    return {};
}

// A chosen mark has a dark dot in its middle; an empty one is white there.
bool isChosen(const QImage &window, QPoint middle)
{
    return qGray(window.pixel(middle)) < 128;
}

// The chooser's list as a string, one letter an item: x chosen, o not.
QString chosenItems(const QImage &window, const QList<QPoint> &marks)
{
    QString items;
    for (const QPoint &mark : marks)
        items += isChosen(window, mark) ? u'x' : u'o';
    return items;
}

QString expectedChoice(int item)
{
    QString items(DocumentCount, u'o');
    if (item >= 0)
        items[item] = u'x';
    return items;
}

}  // namespace

class DocumentsTest : public ProgramTest {
    Q_OBJECT

public:
    DocumentsTest() : ProgramTest(Background) {}

private:
    QImage windowShot(const QString &window) const
    {
        return program->screen().copy(windowGeometry(window));
    }
    void clickIn(const QString &window, QPoint point) const { clickInWindow(*program, window, point); }

    // Opens the chooser with the main window's button; its window, or empty.
    QString openChooser() const
    {
        program->click(OpenGroupButton);
        return waitForWindow(ChooserTitle).value_or(QString());
    }
    // The list's marks, waiting (bounded) until they show.
    QList<QPoint> marksOf(const QString &chooser) const
    {
        QList<QPoint> marks;
        waitUntil([&] { return !(marks = radioMarks(windowShot(chooser))).isEmpty(); }, 5000);
        return marks;
    }
    bool waitForChoice(const QString &chooser, const QList<QPoint> &marks, int item) const
    {
        return waitUntil([&] { return chosenItems(windowShot(chooser), marks) == expectedChoice(item); }, 5000);
    }
    void choose(const QString &chooser, const QList<QPoint> &marks, int item) const
    {
        clickIn(chooser, marks[item]);
    }

private slots:
    void chooserOpensAtItsPlace()
    {
        const QString chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        QCOMPARE(windowTitle(chooser), ChooserTitle);
        QCOMPARE(windowGeometry(chooser).size(), ChooserSize);
        if (windows::keepsAskedPlace())
            QCOMPARE(windows::outerGeometry(chooser).topLeft(), ChooserPlace);
        const QList<QPoint> marks = marksOf(chooser);
        program->saveScreenshot("01-chooser");
        QCOMPARE(marks.size(), DocumentCount);
        QCOMPARE(chosenItems(windowShot(chooser), marks), expectedChoice(-1));
    }

    void noChoiceIsRefused()
    {
        const QString chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        QVERIFY(!marksOf(chooser).isEmpty());
        clickIn(chooser, OpenButton);
        const std::optional<QString> box = waitForWindow(QStringLiteral("Error"));
        QVERIFY(box);
        QCOMPARE(ownerOf(chooser), program->mainWindow());
        QCOMPARE(ownerOf(*box), program->mainWindow());
        program->saveScreenshot("02-no-choice-error");
        // The box's text, in the desktop's font, somewhere on the box.
        const QImage boxPicture = program->screen();
        const QRect boxArea = windowGeometry(*box);
        const double said = pictures::findLine(boxPicture, boxArea, QGuiApplication::font(), Qt::black,
                                               QStringLiteral("Вы не выбрали документа!"));
        QVERIFY2(said > 0.8, qPrintable(QString::number(said)));
        answerBox(*box);
        QVERIFY(waitForNoWindow(QStringLiteral("Error")));
        program->saveScreenshot("03-after-error");
        QVERIFY(findWindows(ChooserTitle).contains(chooser));
        QVERIFY(desktop->received(RecordingDesktop::WordProcessor).isEmpty());
    }

    void chosenDocumentIsHandedOver_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 0; item < DocumentCount; ++item)
            QTest::addRow("%s", DocumentFiles[item]) << item;
    }
    void chosenDocumentIsHandedOver()
    {
        QFETCH(int, item);
        const QString chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        const QList<QPoint> marks = marksOf(chooser);
        QCOMPARE(marks.size(), DocumentCount);
        choose(chooser, marks, item);
        QVERIFY2(waitForChoice(chooser, marks, item), qPrintable(chosenItems(windowShot(chooser), marks)));
        clickIn(chooser, OpenButton);
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::WordProcessor, 1));
        program->saveScreenshot(QStringLiteral("04-opened-%1").arg(item + 1, 2, 10, QChar(u'0')));
        const QList<QStringList> launches = desktop->received(RecordingDesktop::WordProcessor);
        QCOMPARE(launches, QList<QStringList>{{documentPath(item)}});
        QVERIFY2(QFileInfo(launches.first().first()).isFile(), qPrintable(launches.first().first()));
        QVERIFY(findWindows(ChooserTitle).contains(chooser));
        QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
    }

    // Left and brought up again, the chooser still marks the item chosen,
    // and opening without a new choice hands that document over.
    void choiceSurvivesReopening()
    {
        constexpr int item = 6;
        QString chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        const QList<QPoint> marks = marksOf(chooser);
        QCOMPARE(marks.size(), DocumentCount);
        choose(chooser, marks, item);
        QVERIFY(waitForChoice(chooser, marks, item));
        clickIn(chooser, LeaveButton);
        QVERIFY(waitForNoWindow(ChooserTitle));
        program->saveScreenshot("05-chooser-left");

        chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        if (windows::keepsAskedPlace())
            QCOMPARE(windows::outerGeometry(chooser).topLeft(), ChooserPlace);
        QVERIFY2(waitForChoice(chooser, marksOf(chooser), item),
                 qPrintable(chosenItems(windowShot(chooser), marksOf(chooser))));
        program->saveScreenshot("06-chooser-again-with-choice");
        clickIn(chooser, OpenButton);
        QVERIFY(desktop->waitForLaunches(RecordingDesktop::WordProcessor, 1));
        QCOMPARE(desktop->received(RecordingDesktop::WordProcessor), QList<QStringList>{{documentPath(item)}});
    }

    void historyWindowFromLitIcon()
    {
        program->moveTo(Icons[HistoryIcon].hover);
        // The pointer goes on moving over the icon, as a hand's does: weston
        // 14's XWayland may lose the first move after a window has gone from
        // under the pointer.
        int nudges = 0;
        QVERIFY(waitUntil([&] {
            if (iconLook(program->screen(), program->mainGeometry().topLeft(), Icons[HistoryIcon]) == IconLook::Lit)
                return true;
            program->moveTo(Icons[HistoryIcon].hover + QPoint(++nudges % 2, 0));
            return false;
        }, 5000));
        program->click(Icons[HistoryIcon].hover);
        const std::optional<QString> history = waitForWindow(HistoryTitle);
        QVERIFY(history);
        QCOMPARE(ownerOf(*history), program->mainWindow());
        QCOMPARE(windowTitle(*history), HistoryTitle);
        QCOMPARE(windowGeometry(*history).size(), HistorySize);
        if (windows::keepsAskedPlace())
            QCOMPARE(windows::outerGeometry(*history).topLeft(), HistoryPlace);
        QVERIFY(waitUntil([&] {
            return pictures::shows(windowShot(*history), {10, 40}, pictures::artwork("history_picture.bmp"));
        }, 5000));
        program->saveScreenshot("07-history");
        const QString fault = windows::sizeNotKept(*history, HistorySize);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(windows::focus(*history));
        xdotool({"key", "Escape"});
        QVERIFY(waitForNoWindow(HistoryTitle));
        program->saveScreenshot("08-history-closed");
    }

    // The pointer comes to rest over the history icon while the chooser is
    // up, so no move reaches the icon; the chooser closes and a click comes
    // with no move before it: the icon lights and brings up the history.
    void historyIconClickedWithoutAMove()
    {
        const QString chooser = openChooser();
        QVERIFY(!chooser.isEmpty());
        program->moveTo(Icons[HistoryIcon].hover);
        QVERIFY(windows::focus(chooser));
        xdotool({"key", "Escape"});
        QVERIFY(waitForNoWindow(ChooserTitle));
        const auto looks = [&](IconLook look) {
            return iconLook(program->screen(), program->mainGeometry().topLeft(), Icons[HistoryIcon]) == look;
        };
        QVERIFY(looks(IconLook::Rest));
        xdotool({"click", "1"});
        const std::optional<QString> history = waitForWindow(HistoryTitle);
        program->saveScreenshot("09-history-from-click-without-move");
        QVERIFY(history);
        QVERIFY(windows::focus(*history));
        xdotool({"key", "Escape"});
        QVERIFY(waitForNoWindow(HistoryTitle));
        QVERIFY(waitUntil([&] { return looks(IconLook::Lit); }, 5000));
    }
};

QTEST_MAIN(DocumentsTest)
#include "tst_e2e_documents.moc"
