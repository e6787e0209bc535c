#pragma once

class QKeyEvent;
class QWheelEvent;
class QWidget;

// The reader's own text size in a text area: Ctrl with plus, equals or the
// keypad's plus enlarges by a step, Ctrl with minus shrinks, Ctrl+0 restores,
// and Ctrl with the wheel goes a step each way; from the size the layout gave
// up to three times it. The size lives in the widget's font alone: it holds
// while the widget lives and is kept nowhere.
class TextZoom {
public:
    // True when the key or the wheel was a size change (taken, then, and
    // never typed or scrolled).
    bool key(QWidget &area, const QKeyEvent &event);
    bool wheel(QWidget &area, const QWheelEvent &event);
    // Larger than the layout gave.
    bool zoomed() const { return level_ > 0; }

private:
    void go(QWidget &area, int steps);

    int layoutSize_ = 0;  // the font's pixel size before the first change
    int level_ = 0;       // steps above it
};
