#pragma once

class QWidget;

// Makes the top-level window transient for owner's X window, so that the
// window manager keeps it above its owner and hides and shows them together.
// Without an owner the window names none: left to itself, Qt would name its
// hidden client leader, a window that is never on the screen.
// Call before the window first shows.
void giveOwner(QWidget &window, QWidget *owner);
