#include "memo_control.h"

#include "focus_frame.h"
#include "typed_breaks.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QMimeData>

MemoControl::MemoControl(QWidget *parent, bool verticalScrollBar)
    : QPlainTextEdit(parent), alwaysScrollBar_(verticalScrollBar)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // The text's ground is the field's own, painted before its frame: on the
    // viewport, which Qt paints after the frame, the ground rounded out to
    // whole device pixels would cover the frame's right or bottom line at a
    // scale that is not whole (125 %, 150 %).
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(false);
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
    if (zoom_.key(*this, *event)) {
        followZoom();
        return;
    }
    // Qt breaks the line at a typed separator as at Enter, and Enter's new
    // line would take the mark of the line it breaks.
    if (!isReadOnly() && (event->text().contains(QChar::ParagraphSeparator)
                          || event->matches(QKeySequence::InsertParagraphSeparator))) {
        insertTyped(event->text().contains(QChar::ParagraphSeparator) ? event->text() : QStringLiteral("\n"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// An input method's committed text, where it carries a separator and
// nothing else is being composed or replaced.
void MemoControl::inputMethodEvent(QInputMethodEvent *event)
{
    if (!isReadOnly() && event->preeditString().isEmpty() && event->replacementLength() == 0
        && event->commitString().contains(QChar::ParagraphSeparator)) {
        insertTyped(event->commitString());
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoControl::wheelEvent(QWheelEvent *event)
{
    if (zoom_.wheel(*this, *event)) {
        followZoom();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void MemoControl::followZoom()
{
    if (!alwaysScrollBar_)
        setVerticalScrollBarPolicy(zoom_.zoomed() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool MemoControl::showsFocusFrame() const
{
    // Qt marks a window whose focus the Tab key has moved; a window worked
    // with the mouse alone never shows the frame.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// The frame lies over the field's own border and the edge of the text inside
// it: this paints the first, paintEvent (the text's) the second.
bool MemoControl::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && showsFocusFrame()) {
        QPainter painter(this);
        drawFocusFrame(painter, rect());
    }
    return handled;
}

void MemoControl::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (showsFocusFrame()) {
        QPainter painter(viewport());
        drawFocusFrame(painter, QRect(viewport()->mapFrom(this, QPoint(0, 0)), size()));
    }
}

void MemoControl::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    viewport()->update();
    update();
}

void MemoControl::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    viewport()->update();
    update();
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
    insertTyped(text);
}

void MemoControl::insertTyped(const QString &text)
{
    QTextCursor cursor = textCursor();
    insertAsTyped(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *MemoControl::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *copy = new QMimeData;
    copy->setText(textAsTyped(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return copy;
}
