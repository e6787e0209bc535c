#pragma once

#include <functional>

class QWidget;

// Runs the work once the window has drawn its first frame (or a second after
// this call, if it has not been drawn by then), so that what the reader does
// not see at start costs the start nothing.
void afterFirstFrame(QWidget &window, std::function<void()> work);
