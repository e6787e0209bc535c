#pragma once

#include <QByteArray>

// A desktop's launcher that starts the program names the start in
// DESKTOP_STARTUP_ID and shows it as under way (a busy pointer, a dock's
// spinning icon) until the program says its first window is up. The program
// takes the name out of its environment itself while it has no other thread
// (Qt would, beside the font thread), and sends the notice itself.

// The launcher's name for this start, taken out of the environment; empty for
// none. In main, before any thread starts.
QByteArray takeStartupId();

// Once the application object is made: tells the launcher the start is over
// when the first of the program's windows (the main window, or the box of a
// copy that does not run) shows. Does nothing for an empty name or off X11.
void endStartupNoticeAtFirstWindow(const QByteArray &startupId);
