#pragma once

// Handling the program's windows from outside as a reader would: where a
// window stands with its frame and how it asks to be sized, the keyboard,
// and moving the pointer with a button held.
#include "program_session.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace windows {

bool withWindowManager();

// Weston, with the program on its XWayland.
bool underWeston();

// Fluxbox or icewm: they resize and maximise a window whatever its size
// hints say, and offer both on every window.
bool windowManagerIgnoresSizeHints();

// Whether a secondary window stands where the program puts it. Weston's shell
// chooses where a new owned window goes (somewhere new each time) and keeps
// none of the place the program gives it; every other desktop here keeps it.
bool keepsAskedPlace();

// The folder the program runs from; its texts and documents lie in text/ there.
QString programFolder();

// The window with the frame the window manager put round it (none without
// one): the place a program gives its window is the frame's corner.
QRect outerGeometry(const QString &window);

// The window's size hints as xprop reads them out.
QString sizeHints(const QString &window);

// What shows the window not keeping its one size, empty when it does: it
// must ask for exactly that size (least and largest alike), and under a
// window manager offer neither a resize nor a maximise and stay as it is
// when asked for either (under fluxbox and icewm, which offer both, come
// back to its size at once).
QString sizeNotKept(const QString &window, QSize size);

// Sets the desktop's Xft.dpi in the X resources on the root window, as xrdb
// keeps them; an empty value takes the resources away. Whether it was set.
bool setXftDpi(const QString &dpi);

// Gives the window the keyboard and waits (bounded) until it has it.
bool focus(const QString &window);

// Presses the button at a point of the main window, takes the pointer in
// steps by delta and lets go; while the button is still down it waits
// (bounded) until the window has come along, if it is to move at all.
void dragFrom(const ProgramSession &program, QPoint windowPoint, QPoint delta, int button, bool windowFollows);

}  // namespace windows
