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
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (!byTab) {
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

void EditControl::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // Qt marks a window whose focus the Tab key has moved; a window worked
    // with the mouse alone never shows the frame.
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    QPainter painter(this);
    drawFocusFrame(painter, rect());
}
