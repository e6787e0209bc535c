#include "windows.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtGlobal>

namespace windows {

bool withWindowManager()
{
    return qEnvironmentVariableIsSet("LIVORADA_WM");
}

bool underWeston()
{
    return qEnvironmentVariable("LIVORADA_WM") == QLatin1String("weston");
}

bool keepsAskedPlace()
{
    return !underWeston();
}

QString programFolder()
{
    return QFileInfo(QStringLiteral(LIVORADA_PROGRAM)).absolutePath();
}

QRect outerGeometry(const QString &window)
{
    const QRect client = windowGeometry(window);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(5000);
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch m = extents.match(QString::fromUtf8(xprop.readAllStandardOutput()));
    if (!m.hasMatch())
        return client;
    return client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                           m.captured(4).toInt());
}

QString sizeHints(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

bool focus(const QString &window)
{
    xdotool({"windowfocus", "--sync", window});
    return waitUntil([&] { return xdotool({"getwindowfocus"}) == window; }, 5000);
}

void dragFrom(const ProgramSession &program, QPoint windowPoint, QPoint delta, int button,
                     bool windowFollows)
{
    const QPoint start = program.mainGeometry().topLeft() + windowPoint;
    const QPoint windowStart = program.mainGeometry().topLeft();
    program.moveTo(windowPoint);
    program.press(button);
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i)
        program.moveToScreen(start + delta * i / steps);
    // xfwm4 moves a window in step with the program's answers to its sync
    // requests and may sit on a motion that came while it waited; a hand on
    // the pointer would go on moving it, so the pointer is nudged meanwhile.
    if (windowFollows) {
        int polls = 0;
        waitUntil([&] {
            if (program.mainGeometry().topLeft() == windowStart + delta)
                return true;
            if (++polls % 25 == 0) {
                program.moveToScreen(start + delta + QPoint(1, 0));
                program.moveToScreen(start + delta);
            }
            return false;
        });
    }
    program.release(button);
}

}  // namespace windows
