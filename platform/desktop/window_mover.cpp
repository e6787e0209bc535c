#include "window_mover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Keeps a window at the same offset from the pointer until the button goes up.
// Should that release be lost, the next press, or a move without the button,
// ends it as well.
class PointerFollower : public QObject {
public:
    PointerFollower(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
        : QObject(window), window_(window), button_(button), offset_(pressedAt - window->pos())
    {
        if (current_)
            current_->finish();
        current_ = this;
        window->grabMouse();
        qApp->installEventFilter(this);
    }

    ~PointerFollower() override
    {
        if (current_ == this)
            current_ = nullptr;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each mouse event passes here twice (for the window, then the widget);
        // moving to an absolute place makes that harmless.
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & button_)
                window_->move(mouse->globalPosition().toPoint() - offset_);
            else
                finish();
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == button_)
                finish();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void finish()
    {
        if (finished_)
            return;
        finished_ = true;
        qApp->removeEventFilter(this);
        if (window_ && QWidget::mouseGrabber() == window_)
            window_->releaseMouse();
        if (current_ == this)
            current_ = nullptr;
        deleteLater();
    }

    static inline PointerFollower *current_ = nullptr;
    QPointer<QWidget> window_;
    const Qt::MouseButton button_;
    const QPoint offset_;
    bool finished_ = false;
};

}  // namespace

void moveWithPointer(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
{
    if (!window)
        return;
    window = window->window();
    if (button == Qt::LeftButton && window->windowHandle() && window->windowHandle()->startSystemMove())
        return;
    new PointerFollower(window, button, pressedAt);
}
