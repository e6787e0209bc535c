// The main window's own speed, in-process on Qt's offscreen platform: showing
// a 100 KB topic text and texts of 4 MB and more of every shape, scrolling
// through those, and the pointer travelling down and up the menu.
// Prints the figures; run by run-benchmarks.sh.
#include "form1_fixture.h"
#include "topic_table.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype TextBytes = 100 * 1024;
constexpr qsizetype HugeTextBytes = 4 * 1000 * 1000;
constexpr TopicNumber LargeTopic = 2;
constexpr int TopicSwitches = 200;
constexpr int HugeTopicSwitches = 20;
constexpr int PageSteps = 200;
constexpr int Jumps = 50;
constexpr int MovesPerRound = 1000;
constexpr int MoveRounds = 15;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double maximum(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The group's own texts, one after the other.
QByteArray groupTexts()
{
    QByteArray texts;
    const QDir folder(QStringLiteral(LIVORADA_SOURCE_DIR "/text"));
    for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts += file.readAll() + "\r\n";
    }
    return texts;
}

// The sample repeated to the size, cut at a line's end when it has lines.
QByteArray repeatedTo(const QByteArray &sample, qsizetype size)
{
    QByteArray text;
    while (text.size() < size)
        text += sample;
    const qsizetype lineEnd = text.lastIndexOf('\n', size);
    text.truncate(lineEnd > 0 ? lineEnd + 1 : size);
    return text;
}

// The texts the figures are taken with, each a topic of its own.
struct TimedText {
    TopicNumber topic;
    const char *name;
    QByteArray bytes;
};

std::vector<TimedText> timedTexts()
{
    const QByteArray group = groupTexts();
    if (group.isEmpty())
        return {};
    return {
        {LargeTopic, "100 KB text", repeatedTo(group, TextBytes)},
        {3, "4 MB text of ordinary lines", repeatedTo(group, HugeTextBytes)},
        {4, "4 MB one-line text without a blank", repeatedTo(QStringLiteral("Ливорада").toUtf8(), HugeTextBytes)},
        {5, "4 MB one-line text of words", repeatedTo(QStringLiteral("Ливорада ").toUtf8(), HugeTextBytes)},
        {6, "16 MiB text of line ends only", QByteArray(16 * 1024 * 1024, '\n')},
    };
}

bool writeTopics(const QString &folder, const std::vector<TimedText> &texts)
{
    QDir().mkpath(folder + QStringLiteral("/text"));
    for (const TimedText &text : texts) {
        QFile file(folder + u'/' + TopicTable::textFile(text.topic));
        if (!file.open(QIODevice::WriteOnly) || file.write(text.bytes) != text.bytes.size())
            return false;
    }
    return true;
}

QPoint captionPoint(Form1Fixture &f, TopicNumber topic)
{
    QWidget *caption = f.w(TopicTable::captionName(topic));
    return caption->mapTo(f.form1.get(), caption->rect().center());
}

// Where the pointer passes on its way along the menu: each caption's middle
// and its bar beyond the caption's end, top to bottom.
std::vector<QPoint> menuStops(Form1Fixture &f)
{
    std::vector<QPoint> stops;
    for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
        stops.push_back(captionPoint(f, topic));
        const QRect bar = f.w(TopicTable::barName(topic))->geometry();
        const QRect caption = f.w(TopicTable::captionName(topic))->geometry();
        if (bar.right() > caption.right() + 4)
            stops.emplace_back((caption.right() + bar.right()) / 2, bar.center().y());
    }
    return stops;
}

void moveTo(Form1Fixture &f, QPoint point)
{
    QTest::mouseMove(f.form1->windowHandle(), point);
}

void timeTopicSwitch(Form1Fixture &f, const TimedText &text, int switches)
{
    std::vector<double> calls, painted;
    for (int i = 0; i < switches; ++i) {
        // From the picture topic to the text, as a reader's click would.
        moveTo(f, captionPoint(f, TopicTable::First));
        f.form1->ShowTopic(false);
        f.form1->repaint();
        moveTo(f, captionPoint(f, text.topic));
        QElapsedTimer timer;
        timer.start();
        if (!f.form1->ShowTopic(false)) {
            std::printf("ShowTopic could not read the %s\n", text.name);
            return;
        }
        calls.push_back(msSince(timer));
        f.form1->repaint();
        painted.push_back(msSince(timer));
    }
    std::printf("ShowTopic, %s (%d switches): median %.2f ms, worst %.2f ms; "
                "with the window's repaint: median %.2f ms, worst %.2f ms\n",
                text.name, switches, median(calls), maximum(calls), median(painted), maximum(painted));
}

// Scrolling through the text on show: a page down at a time from its top,
// then jumps to places spread over all of it, each step drawn.
void timeScrolling(Form1Fixture &f)
{
    auto *memo = f.c().get<QPlainTextEdit>("Memo1");
    QScrollBar *bar = memo->verticalScrollBar();
    bar->setValue(0);
    memo->repaint();
    std::vector<double> pages, jumps;
    for (int step = 0; step < PageSteps; ++step) {
        QElapsedTimer timer;
        timer.start();
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        memo->repaint();
        pages.push_back(msSince(timer));
    }
    for (int jump = 0; jump <= Jumps; ++jump) {
        QElapsedTimer timer;
        timer.start();
        bar->setValue(int(qint64(bar->maximum()) * jump / Jumps));
        memo->repaint();
        jumps.push_back(msSince(timer));
    }
    std::printf("  scrolling it: %d pages down, median %.2f ms, worst %.2f ms; "
                "%d jumps across it, median %.2f ms, worst %.2f ms\n",
                PageSteps, median(pages), maximum(pages), Jumps + 1, median(jumps), maximum(jumps));
}

void timeMenuMoves(Form1Fixture &f)
{
    const std::vector<QPoint> stops = menuStops(f);
    std::vector<QPoint> path;  // down the menu and back up, again and again
    for (size_t i = 0; path.size() < MovesPerRound; ++i) {
        const size_t leg = i % (2 * stops.size());
        path.push_back(stops[leg < stops.size() ? leg : 2 * stops.size() - 1 - leg]);
    }
    std::vector<double> rounds, paintedRounds;
    for (int round = 0; round < MoveRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (QPoint point : path)
            moveTo(f, point);
        QCoreApplication::processEvents();  // and the repaint they asked for
        rounds.push_back(msSince(timer));

        timer.start();
        for (QPoint point : path) {
            moveTo(f, point);
            QCoreApplication::processEvents();
        }
        paintedRounds.push_back(msSince(timer));
    }
    std::printf("%d pointer moves along the menu (%d rounds): median %.1f ms, worst %.1f ms; "
                "repainting after every move: median %.1f ms, worst %.1f ms\n",
                MovesPerRound, MoveRounds, median(rounds), maximum(rounds), median(paintedRounds),
                maximum(paintedRounds));
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const std::vector<TimedText> texts = timedTexts();
    if (!folder.isValid() || texts.empty() || !writeTopics(folder.path(), texts)) {
        std::printf("cannot make the program folder with the timed texts\n");
        return 1;
    }
    Form1Fixture f(folder.filePath(QStringLiteral("Livorada")));
    for (const TimedText &text : texts) {
        timeTopicSwitch(f, text, text.topic == LargeTopic ? TopicSwitches : HugeTopicSwitches);
        if (text.topic != LargeTopic)
            timeScrolling(f);
    }
    timeMenuMoves(f);
    return 0;
}
