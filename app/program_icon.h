#pragma once

#include <QIcon>

// The program's window icon, in the sizes a window manager draws.
QIcon programIcon();
