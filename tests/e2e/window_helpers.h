#pragma once

// Handling the program's windows from outside as a reader would: where a
// window stands with its frame and how it asks to be sized, the keyboard,
// and moving the pointer with a button held.
#include "program_session.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

namespace windows {

inline bool withWindowManager()
{
    return qEnvironmentVariableIsSet("LIVORADA_WM");
}

// Weston, with the program on its XWayland.
inline bool underWeston()
{
    return qEnvironmentVariable("LIVORADA_WM") == QLatin1String("weston");
}

// Whether a secondary window stands where the program puts it. Weston's shell
// chooses where a new owned window goes (somewhere new each time) and keeps
// none of the place the program gives it; every other desktop here keeps it.
inline bool keepsAskedPlace()
{
    return !underWeston();
}

// The folder the program runs from; its texts and documents lie in text/ there.
inline QString programFolder()
{
    return QFileInfo(QStringLiteral(LIVORADA_PROGRAM)).absolutePath();
}

// The window with the frame the window manager put round it (none without
// one): the place a program gives its window is the frame's corner.
inline QRect outerGeometry(const QString &window)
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

// The window's size hints as xprop reads them out.
inline QString sizeHints(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// Gives the window the keyboard and waits (bounded) until it has it.
inline bool focus(const QString &window)
{
    xdotool({"windowfocus", "--sync", window});
    return waitUntil([&] { return xdotool({"getwindowfocus"}) == window; }, 5000);
}

// Presses the button at a point of the main window, takes the pointer in
// steps by delta and lets go; while the button is still down it waits
// (bounded) until the window has come along, if it is to move at all.
inline void dragFrom(const ProgramSession &program, QPoint windowPoint, QPoint delta, int button,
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
        }, 3000);
    }
    program.release(button);
}

}  // namespace windows
