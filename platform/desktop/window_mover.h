#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// Moves window's top-level window with the pointer while button, which has just
// gone down at pressedAt on the screen, stays held. Nothing moves until the
// pointer has gone past the desktop's drag distance with the button held, so a
// press and release in place (a tap, a quick click) leaves no move running.
// The window keeps the offset the pointer had at the press (not where the
// pointer is by the time the press is handled). Where a window manager takes
// moves, it does a left-button one, and another button's where it would not
// let the program move the window (see windowManagerMoves); otherwise the
// window follows the pointer itself. A drag may end anywhere, but one that
// leaves less than a heading bar's height of the window on every monitor
// brings it back into the nearest monitor's work area. Returns at once.
void moveWithPointer(QWidget *window, Qt::MouseButton button, QPoint pressedAt);
