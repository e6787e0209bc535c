#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QWindow;

// Window moves done by the window manager, through the _NET_WM_MOVERESIZE
// message of the freedesktop window manager hints.

// Whether a window manager runs that takes such moves with this button held:
// it announces itself on the root window and lists _NET_WM_MOVERESIZE in
// _NET_SUPPORTED. Every one takes the left button's. Another button's goes
// only to one that moves a window solely itself (weston's XWayland window
// manager: it ignores a client's own move and ends its move on the release of
// whichever button holds it); the others (mutter) may end a move of another
// button only on the release of their own move button, which the program,
// having let go of the pointer, never sees. False when the program does not
// run on X11.
bool windowManagerMoves(Qt::MouseButton button);

enum class HandOver {
    Done,          // the window manager moves the window until the button goes up
    ButtonIsUp,    // the button went up before the move could be handed over
};

// Lets go of the pointer and asks the window manager to move the window with
// it, from where the pointer is now, while the button stays held. Just before,
// `place` hears where that is (in the program's coordinates), to put the window
// where the pointer has taken it: the window manager moves it on from there by
// what the pointer does next, so both must start from the same point.
HandOver handMoveToWindowManager(QWindow *window, Qt::MouseButton button,
                                 const std::function<void(QPoint pointer)> &place);

// Whether the pointer's button is held now, as the X server sees it (the
// window manager's move takes its release).
bool buttonHeld(Qt::MouseButton button);

// Asks the window manager to give up a move it was handed but has not seen
// the button go up for (the button went up before it took the pointer).
void cancelWindowManagerMove(QWindow *window);
