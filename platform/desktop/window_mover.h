#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Moves window's top-level window with the pointer while button, which has just
// gone down at pressedAt on the screen, stays held. The left button asks the
// window manager to do the move; otherwise (or without a window manager) the
// window follows the pointer itself, keeping the offset it had at the press
// (not where the pointer is by the time the press is handled). Returns at
// once in both cases.
void moveWithPointer(QWidget *window, Qt::MouseButton button, QPoint pressedAt);
