#include "memo_control.h"

#include <QKeyEvent>

MemoControl::MemoControl(QWidget *parent, bool verticalScrollBar) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void MemoControl::keyPressEvent(QKeyEvent *event)
{
    // Qt has already moved the focus on where another control takes it; with
    // none, the key would type a tab.
    const bool withCtrlOrAlt = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !withCtrlOrAlt) {
        event->ignore();
        return;
    }
    if (zoom_.key(*this, *event))
        return;
    QPlainTextEdit::keyPressEvent(event);
}

void MemoControl::wheelEvent(QWheelEvent *event)
{
    if (zoom_.wheel(*this, *event))
        return;
    QPlainTextEdit::wheelEvent(event);
}
