#pragma once

#include <QSize>

// Keeps the program's largest window on the screen whatever scale the desktop
// asks for (Xft.dpi, or Qt's QT_SCREEN_SCALE_FACTORS and QT_SCALE_FACTOR):
// where that scale would make a window of the given size, with a frame round
// it, larger than the screen's work area, the program takes the largest scale
// at which it fits (through QT_SCALE_FACTOR). Must run before the application
// object is made; does nothing off X11.
void fitScaleToScreen(QSize largestWindow);
