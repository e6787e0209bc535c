#pragma once

#include <QPlainTextEdit>

// A multi-line text field: lines wrap at its width, and Tab and Shift+Tab go
// on along the tab order, never into the text, as in any form. A paste or a
// drop takes the plain text offered, and is nothing where none is.
class MemoControl : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoControl(QWidget *parent, bool verticalScrollBar);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
