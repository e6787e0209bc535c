#pragma once

#include <QRect>
#include <QWindow>
#include <optional>

// What the X server says of a window, as the window manager reads it.

// The window named in its WM_TRANSIENT_FOR, or 0 when it names none.
WId transientFor(WId window);

// The window's frame on the screen: its inside as the server places it, grown
// by the _NET_FRAME_EXTENTS the window manager reports (none: no frame).
std::optional<QRect> frameOnScreen(WId window);
