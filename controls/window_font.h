#pragma once

#include <QFont>

// The windows' own font, which a control without a font of its own shows.
QFont windowFont();

// That font's family and its character height in pixels (8 points on a
// 96 dpi screen), for a control that shows it at a size that scales with the
// window, whatever the desktop's font resolution.
inline constexpr const char *WindowFontFamily = "MS Sans Serif";
inline constexpr int WindowFontPixelSize = 11;
