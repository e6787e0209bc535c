#pragma once

#include "desktop_services.h"

#include <QList>

class QWindow;

// Marks the (created) window as this program's application window, which the
// list tells from another program's window of the same title, and adds it to
// the root window's list of such windows.
void markAsProgramWindow(QWindow &window);

enum class Listed {
    All,
    // Only the windows bearing the program's mark, found through the root
    // window's list of them: nothing is asked of the others, however many a
    // busy desktop has. In no particular order.
    ProgramWindows,
};

// The X server's top-level windows: the root window's children, bottom to top,
// then those of the window manager's client list not among them (a reparenting
// window manager puts its clients inside frames). Empty when the program does
// not run on X11.
QList<TopLevelWindow> listTopLevelWindows(Listed listed = Listed::All);
