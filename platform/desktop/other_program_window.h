#pragma once

#include <QList>

#include <chrono>
#include <cstdint>

// The windows of other programs that the window manager lists as its clients
// (_NET_CLIENT_LIST) just now; this program's own windows are left out.
// Empty without a window manager that lists them, or off X11.
QList<uint32_t> otherProgramsWindows();

// Waits, at most patience, until the window manager lists a window of
// another program that is not among `before`: the mail program's composer or
// the browser that a hand-over has started. The program's windows go on
// painting and the user's input to them is dropped meanwhile. Returns at
// once where the window is there already, or where there is no such list
// (nothing would tell it then).
void waitForAnotherProgramsWindow(const QList<uint32_t> &before, std::chrono::milliseconds patience);
