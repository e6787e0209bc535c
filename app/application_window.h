#pragma once

#include <QString>

class QWindow;

// The program's hidden application window: an unmapped top-level window that
// bears the application title, made before any other window, so that a second
// copy of the program finds it.
QWindow *createApplicationWindow(const QString &title);
