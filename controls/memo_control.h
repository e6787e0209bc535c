#pragma once

#include "text_zoom.h"

#include <QPlainTextEdit>

// A multi-line text field: lines wrap at its width, Tab and Shift+Tab go on
// along the tab order, never into the text, as in any form, and the reader
// can make its text larger (TextZoom). Focused once the keyboard has moved
// the focus in its window, it shows the focus frame round it. A paste or a
// drop takes the plain text offered, and is nothing where none is. A
// paragraph separator typed or pasted stays one in the text as typed
// (typed_breaks.h), and a copy carries it. One without a scroll bar of its
// own shows one, once its text is made larger, where the text outgrows it.
class MemoControl : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoControl(QWidget *parent, bool verticalScrollBar);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    bool showsFocusFrame() const;
    void insertTyped(const QString &text);
    void followZoom();

    TextZoom zoom_;
    bool alwaysScrollBar_;
};
