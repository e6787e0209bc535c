#include "control_events.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include <utility>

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

// Where the left button went down last, and on which control, until it goes up.
struct LeftPress {
    QPointer<QWidget> target;
    QPoint at;  // on the screen
};
LeftPress leftPress;

// Whether the left button's release over target ends a press that began
// there, or began on a control that has since given that spot to target.
bool endsLeftPress(QWidget *target)
{
    const LeftPress press = std::exchange(leftPress, {});
    if (!press.target)
        return false;
    if (press.target == target)
        return true;
    return !press.target->isVisible() && target->rect().contains(target->mapFromGlobal(press.at));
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
    if (auto *button = qobject_cast<QAbstractButton *>(owner)) {
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (onClick_)
                onClick_();
        });
    }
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
        leftPress = {};
        if (onMove_) {
            onMove_();
            // The move hid the control: the press goes on with the one now there.
            if (!target_->isVisible() && mouse->button() == Qt::LeftButton)
                return handOnLeftPress(mouse->globalPosition().toPoint());
        }
        if (onMouseDown_) {
            takePress(owner_, *mouse);
            onMouseDown_(mouse->button(), mouse->globalPosition().toPoint());
            return true;  // the press moved the window; the control does nothing else with it
        }
        if (mouse->button() == Qt::LeftButton)
            leftPress = {target_, mouse->globalPosition().toPoint()};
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
        if (QWidget::mouseGrabber() == target_)
            target_->releaseMouse();
        if (endsLeftPress(target_) && onClick_ && !isButton && target_->rect().contains(mouse->position().toPoint()))
            onClick_();
        return false;
    }
    default:
        return false;
    }
}

// A hidden control hears no release: the control that took its place at the
// press's point, if it reads its events here, takes the pointer until then.
bool ControlEvents::handOnLeftPress(QPoint pressedAt)
{
    QWidget *window = target_->window();
    QWidget *there = window->childAt(window->mapFromGlobal(pressedAt));
    const auto *events = there ? there->findChild<ControlEvents *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!events || events->target_ != there)
        return true;
    leftPress = {there, pressedAt};
    there->grabMouse();
    return true;
}
