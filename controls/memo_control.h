#pragma once

#include "text_zoom.h"

#include <QPlainTextEdit>

// A multi-line text field: lines wrap at its width, Tab and Shift+Tab go on
// along the tab order, never into the text, as in any form, and the reader
// can make its text larger (TextZoom).
class MemoControl : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoControl(QWidget *parent, bool verticalScrollBar);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    TextZoom zoom_;
};
