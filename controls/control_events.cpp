#include "control_events.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace {

// What a press still does to the control it moves the window from: a field
// takes the keyboard, and a text area puts its text cursor where the left
// button went down (selecting nothing), as any text field does.
void takePress(QWidget *control, const QMouseEvent &press)
{
    if (control->focusPolicy() & Qt::ClickFocus)
        control->setFocus(Qt::MouseFocusReason);
    if (auto *text = qobject_cast<QPlainTextEdit *>(control); text && press.button() == Qt::LeftButton)
        text->setTextCursor(text->cursorForPosition(text->viewport()->mapFromGlobal(press.globalPosition().toPoint())));
}

}  // namespace

ControlEvents::ControlEvents(QWidget *owner, QWidget *target)
    : QObject(owner), owner_(owner), target_(target)
{
    // Qt would pass an event the control ignores up to its parent, whose own
    // handler would then run (a panel's move resetting the header icons, say).
    owner->setAttribute(Qt::WA_NoMousePropagation);
    target->setAttribute(Qt::WA_NoMousePropagation);
    target->installEventFilter(this);
    // A button reports its own click (by mouse or keyboard), through this one
    // connection to whichever click handler is bound.
    if (auto *button = qobject_cast<QAbstractButton *>(owner))
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (onClick_)
                onClick_();
        });
}

void ControlEvents::setMoveHandler(std::function<void()> handler)
{
    onMove_ = std::move(handler);
    target_->setMouseTracking(true);
}

void ControlEvents::setClickHandler(std::function<void()> handler)
{
    onClick_ = std::move(handler);
}

void ControlEvents::setMouseDownHandler(MouseDownHandler handler)
{
    onMouseDown_ = std::move(handler);
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != target_)
        return false;
    const bool isButton = qobject_cast<QAbstractButton *>(owner_) != nullptr;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (onMove_)
            onMove_();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (onMouseDown_) {
            takePress(owner_, *mouse);
            onMouseDown_(mouse->button(), mouse->globalPosition().toPoint());
            return true;  // the press moved the window; the control does nothing else with it
        }
        if (mouse->button() == Qt::LeftButton)
            leftPressed_ = true;
        return false;
    }
    case QEvent::ContextMenu:
        // The right button's press has moved the window: a text field's own
        // menu must not come up under the pointer and take the move over.
        return onMouseDown_ && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const bool wasPressed = leftPressed_;
        leftPressed_ = false;
        if (wasPressed && onClick_ && !isButton && target_->rect().contains(mouse->position().toPoint()))
            onClick_();
        return false;
    }
    default:
        return false;
    }
}
