#include "edit_control.h"

#include "focus_frame.h"

#include <QFocusEvent>
#include <QPainter>
#include <QTimer>

EditControl::EditControl(QWidget *parent) : QLineEdit(parent) {}

// Reached by Tab, a field selects its text as a QLineEdit does, but only
// once the focus has been told: the selection moves the caret, and a caret
// told of first hides the focus from Orca.
void EditControl::focusInEvent(QFocusEvent *event)
{
    framed_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!framed_) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent quiet(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&quiet);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !hasSelectedText())
            selectAll();
    });
}

void EditControl::focusOutEvent(QFocusEvent *event)
{
    framed_ = false;
    QLineEdit::focusOutEvent(event);
}

void EditControl::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!framed_ || !hasFocus())
        return;
    QPainter painter(this);
    drawFocusFrame(painter, rect());
}
