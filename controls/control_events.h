#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// The three pointer events the brochure's handlers listen to, taken from a
// control (or from a text area's viewport):
// - a move (the control gets every move once a move handler is bound),
// - a click (left button pressed and released over the control),
// - a mouse down (any button, with where on the screen it went down; the
//   press is then the handler's alone, and no context menu comes up for it).
// A control never hands pointer events on to the control beneath it.
// A pointer can arrive over a control with no move at all (a touch tap, a
// warped pointer, the pointer under a modal window that has closed): a press
// is its arrival too, so the control's move handler hears of it first. Should
// that hide the control for another at the same spot (a header icon lighting),
// the release over the other is the click the press began.
class ControlEvents : public QObject {
    // Found among a widget's children by its type (findChild): without its own
    // meta-object any child object would pass for one.
    Q_OBJECT

public:
    // target is the widget whose events are read; owner the control it belongs to.
    ControlEvents(QWidget *owner, QWidget *target);

    void setMoveHandler(std::function<void()> handler);
    void setClickHandler(std::function<void()> handler);
    using MouseDownHandler = std::function<void(Qt::MouseButton button, QPoint pressedAt)>;
    void setMouseDownHandler(MouseDownHandler handler);
    bool hasHandler() const { return onMove_ || onClick_ || onMouseDown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handOnLeftPress(QPoint pressedAt);

    QWidget *owner_;
    QWidget *target_;
    std::function<void()> onMove_;
    std::function<void()> onClick_;
    MouseDownHandler onMouseDown_;
};
