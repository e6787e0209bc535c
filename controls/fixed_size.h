#pragma once

class QWidget;

// Keeps a window of one size (its least and largest sizes alike) at that
// size under a window manager that does not read the size hints: a resize
// or a maximise it makes is undone at once. Call once, after setFixedSize.
void keepFixedSize(QWidget &window);
