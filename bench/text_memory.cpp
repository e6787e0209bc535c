// What a large topic text costs the main window, in-process on Qt's offscreen
// platform: the time from the reader's click to the painted text, and the
// resident memory it adds after the first and after the second showing (the
// text shown, then a picture topic, then the text again), and the most it
// took on the way. One size a run, in a process of its own, so that one
// size's memory does not hide another's.
// Usage: text_memory BYTES   prints "bytes=N first ms=T first MiB=M second ms=T second MiB=M peak MiB=P"
#include "form1_fixture.h"
#include "topic_table.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr TopicNumber TextTopic = 2;

// A field of /proc/self/status, in MiB.
double statusMiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024;
    }
    return 0;
}

// The peak so far starts again from what is resident now.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Lines of plain Latin words, each character one byte in the file and two in
// the program (the most the text grows by in UTF-16), cut at a line's end.
QByteArray textOf(qsizetype bytes)
{
    const QByteArray line = "The group meets on the first Monday of every month in the old school.\n";
    QByteArray text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    text.truncate(bytes);
    return text;
}

QPoint captionPoint(Form1Fixture &f, TopicNumber topic)
{
    QWidget *caption = f.w(TopicTable::captionName(topic));
    return caption->mapTo(f.form1.get(), caption->rect().center());
}

void showTopic(Form1Fixture &f, TopicNumber topic)
{
    QTest::mouseMove(f.form1->windowHandle(), captionPoint(f, topic));
    f.form1->ShowTopic(false);
    f.form1->repaint();
}

// The milliseconds from the click to the painted text.
double showText(Form1Fixture &f)
{
    showTopic(f, TopicTable::First);
    QElapsedTimer timer;
    timer.start();
    showTopic(f, TextTopic);
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const qsizetype bytes = argc > 1 ? qsizetype(std::stoll(argv[1])) : 16 * 1024 * 1024;
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("text")));
    QFile file(folder.filePath(TopicTable::textFile(TextTopic)));
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(textOf(bytes)) != bytes) {
        std::printf("cannot write the text\n");
        return 1;
    }
    file.close();
    Form1Fixture f(folder.filePath(QStringLiteral("Livorada")));
    showTopic(f, TopicTable::First);
    const double before = statusMiB("VmRSS:");
    resetPeak();
    const double firstMs = showText(f);
    const double first = statusMiB("VmRSS:") - before;
    const double secondMs = showText(f);
    const double second = statusMiB("VmRSS:") - before;
    const double peak = statusMiB("VmHWM:") - before;
    std::printf("bytes=%lld first ms=%.1f first MiB=%.1f second ms=%.1f second MiB=%.1f peak MiB=%.1f\n",
                static_cast<long long>(bytes), firstMs, first, secondMs, second, peak);
    return 0;
}
