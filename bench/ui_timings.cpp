// The main window's own speed, in-process on Qt's offscreen platform: showing
// a 100 KB topic text, and the pointer travelling down and up the menu.
// Prints the figures; run by run-benchmarks.sh.
#include "form1_fixture.h"
#include "topic_table.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr qsizetype TextBytes = 100 * 1024;
constexpr TopicNumber LargeTopic = 2;
constexpr int TopicSwitches = 200;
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

// A program folder whose large topic's text is 100 KB of the group's own
// texts, repeated and cut at a line's end.
bool writeLargeTopic(const QString &folder)
{
    QByteArray sample;
    const QDir texts(QStringLiteral(LIVORADA_SOURCE_DIR "/text"));
    for (const QString &name : texts.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(texts.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            sample += file.readAll() + "\r\n";
    }
    if (sample.isEmpty())
        return false;
    QByteArray text;
    while (text.size() < TextBytes)
        text += sample;
    text.truncate(text.lastIndexOf('\n', TextBytes) + 1);
    QDir().mkpath(folder + QStringLiteral("/text"));
    QFile file(folder + u'/' + TopicTable::textFile(LargeTopic));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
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

void timeTopicSwitch(Form1Fixture &f)
{
    std::vector<double> calls, painted;
    for (int i = 0; i < TopicSwitches; ++i) {
        // From the picture topic to the large text, as a reader's click would.
        moveTo(f, captionPoint(f, TopicTable::First));
        f.form1->ShowTopic(false);
        f.form1->repaint();
        moveTo(f, captionPoint(f, LargeTopic));
        QElapsedTimer timer;
        timer.start();
        if (!f.form1->ShowTopic(false)) {
            std::printf("ShowTopic could not read the 100 KB text\n");
            return;
        }
        calls.push_back(msSince(timer));
        f.form1->repaint();
        painted.push_back(msSince(timer));
    }
    std::printf("ShowTopic, 100 KB text (%d switches): median %.2f ms, worst %.2f ms; "
                "with the window's repaint: median %.2f ms, worst %.2f ms\n",
                TopicSwitches, median(calls), maximum(calls), median(painted), maximum(painted));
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
    if (!folder.isValid() || !writeLargeTopic(folder.path())) {
        std::printf("cannot make the program folder with the 100 KB text\n");
        return 1;
    }
    Form1Fixture f(folder.filePath(QStringLiteral("Livorada")));
    timeTopicSwitch(f);
    timeMenuMoves(f);
    return 0;
}
