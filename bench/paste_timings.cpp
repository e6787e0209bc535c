// How long a paste into a multi-line field takes, in-process on Qt's
// offscreen platform: 1 MiB of text in lines, and 1 MiB in one unbroken run,
// each pasted with Ctrl+V into an empty field, the field drawn after.
// With PASTE_TIMINGS_MOVING_BAR=1, the C library keeps its own bar for large
// blocks (see large_blocks.h), for a before and after of that alone.
// Usage: paste_timings   prints "in lines ms=T unbroken ms=T"
#include "form_controls.h"
#include "large_blocks.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdio>

namespace {

constexpr qsizetype PastedCharacters = 1024 * 1024;

const ControlSpec Layout[] = {
    {.name = "Memo", .kind = ControlKind::Memo, .place = {0, 0, 588, 105}},
};

double pasteMs(const QString &text)
{
    QWidget form;
    form.resize(600, 120);
    FormControls controls(&form, Layout);
    form.show();
    auto *memo = static_cast<QPlainTextEdit *>(controls.control(QStringLiteral("Memo")).widget());
    memo->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    memo->repaint();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (memo->document()->characterCount() < PastedCharacters)
        std::printf("the paste did not arrive\n");
    return ms;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("PASTE_TIMINGS_MOVING_BAR"))
        handBackLargeBlocks();
    QApplication application(argc, argv);
    const QString line = QStringLiteral("The group meets on the first Monday of every month in the old school.\n");
    QString inLines;
    while (inLines.size() < PastedCharacters)
        inLines += line;
    inLines.truncate(PastedCharacters);
    const double lines = pasteMs(inLines);
    const double unbroken = pasteMs(QString(PastedCharacters, u'ж'));
    std::printf("in lines ms=%.1f unbroken ms=%.1f\n", lines, unbroken);
    return 0;
}
