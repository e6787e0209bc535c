#pragma once

#include <QString>

class QWindow;

// The program's hidden application window: an unmapped top-level window that
// bears the application title and this program's mark, made before any other
// window, so that a second copy of the program finds it.
// The window is the caller's; it must outlive the program's other windows.
void createApplicationWindow(QWindow &window, const QString &title);
