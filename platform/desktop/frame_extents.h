#pragma once

#include <QMargins>
#include <optional>

class QWindow;

// The frame the window manager puts (or will put) around window, as it
// reports it in _NET_FRAME_EXTENTS. Before the window is mapped the frame is
// asked for with _NET_REQUEST_FRAME_EXTENTS where the window manager supports
// it, and awaited for at most waitMs. Nothing when no frame is reported.
std::optional<QMargins> frameExtents(QWindow &window, int waitMs);
