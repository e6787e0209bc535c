#include "memo_control.h"

#include <QKeyEvent>
#include <QMimeData>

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
    QPlainTextEdit::keyPressEvent(event);
}

void MemoControl::insertFromMimeData(const QMimeData *source)
{
    // Qt 6.4 takes the first of the formats offered without asking whether
    // there is one, and a clipboard or selection that nobody owns, whose owner
    // has gone or that offers nothing has none. The text is read once, so an
    // owner that goes between two questions cannot change the answer.
    const QString text = source ? source->text() : QString();
    if (text.isEmpty())
        return;
    QMimeData plain;
    plain.setText(text);
    QPlainTextEdit::insertFromMimeData(&plain);
}
