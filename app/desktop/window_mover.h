#pragma once

#include <Qt>

class QWidget;

// Moves window's top-level window with the pointer while button, which has just
// gone down, stays held. The left button asks the window manager to do the
// move; otherwise (or without a window manager) the window follows the pointer
// itself. Returns at once in both cases.
void moveWithPointer(QWidget *window, Qt::MouseButton button);
