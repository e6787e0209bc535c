#pragma once

#include <QLineEdit>

// A one-line field. Once the keyboard has moved the focus in its window, it
// shows the focus frame every other stop shows (focus_frame.h); worked with
// the mouse alone, it looks as it always did.
// Qt 6.4 tells a screen reader of the caret a field reached by Tab puts
// in place before it tells of the field's focus, and Orca, having followed
// the caret there in silence, takes the focus for no news and never names
// the field: so the field puts its caret in place after the focus is told.
class EditControl : public QLineEdit {
    Q_OBJECT

public:
    explicit EditControl(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
