#include "window_mover.h"

#include "x11_window_manager_move.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

namespace {

// One press of a drag surface, from the press until the button goes up.
// Should that release be lost, the next press, or a move without the button,
// ends it as well. While the button is held the pointer's moves are the move's
// alone: the controls under the pointer do not see them.
class PointerMove : public QObject {
public:
    PointerMove(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
        : QObject(window), window_(window), button_(button), pressedAt_(pressedAt),
          offset_(pressedAt - window->pos())
    {
        if (current_)
            current_->finish();
        current_ = this;
        qApp->installEventFilter(this);
    }

    ~PointerMove() override
    {
        if (current_ == this)
            current_ = nullptr;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each mouse event passes here for the window, then (unless taken
        // there) for the widget; moving to an absolute place makes that harmless.
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (!(mouse->buttons() & button_)) {
                const bool wasHandedOver = stage_ == Stage::HandedOver;
                finish();
                if (wasHandedOver)
                    letGoOfPress(mouse->globalPosition().toPoint());
                return false;
            }
            if (stage_ == Stage::HandedOver)
                return false;
            const QPoint pointer = mouse->globalPosition().toPoint();
            if (stage_ == Stage::Following) {
                window_->move(pointer - offset_);
            } else if ((pointer - pressedAt_).manhattanLength() >= dragDistance()) {
                begin(pointer);
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() != button_)
                return false;
            // Up before the window manager took the pointer: it would wait
            // for a release that has already come.
            if (stage_ == Stage::HandedOver && window_ && window_->windowHandle())
                cancelWindowManagerMove(window_->windowHandle());
            finish();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            finish();
            return false;
        default:
            return false;
        }
    }

private:
    enum class Stage { Waiting, Following, HandedOver };

    static int dragDistance() { return QGuiApplication::styleHints()->startDragDistance(); }

    void begin(QPoint pointer)
    {
        if (!window_) {
            finish();
            return;
        }
        QWindow *handle = window_->windowHandle();
        // Only the left button's move goes to the window manager: every one
        // ends that on the left button's release, but some (mutter) end a
        // move of another button only on the release of their own move
        // button, which the program, having let go of the pointer, never sees.
        if (handle && button_ == Qt::LeftButton && windowManagerMoves()) {
            // Where the pointer is now, not where it was when this motion
            // left the server: the window manager goes on from there.
            const auto place = [this](QPoint now) { window_->move(now - offset_); };
            if (handMoveToWindowManager(handle, button_, place) == HandOver::ButtonIsUp) {
                // A flick already over: the window goes as far as it was seen to.
                window_->move(pointer - offset_);
                finish();
            } else {
                stage_ = Stage::HandedOver;
            }
            return;
        }
        // Where the pointer has taken the window so far.
        window_->move(pointer - offset_);
        stage_ = Stage::Following;
        window_->grabMouse();
    }

    // The window manager took the button's release: the window hears of it
    // here, or it would hand every later move to the control pressed.
    void letGoOfPress(QPoint pointer)
    {
        if (!window_ || !window_->windowHandle())
            return;
        QMouseEvent release(QEvent::MouseButtonRelease, window_->mapFromGlobal(pointer), pointer, button_,
                            Qt::NoButton, QGuiApplication::keyboardModifiers());
        QCoreApplication::sendEvent(window_->windowHandle(), &release);
    }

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

    static inline PointerMove *current_ = nullptr;
    QPointer<QWidget> window_;
    const Qt::MouseButton button_;
    const QPoint pressedAt_;
    const QPoint offset_;
    Stage stage_ = Stage::Waiting;
    bool finished_ = false;
};

}  // namespace

void moveWithPointer(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
{
    if (!window)
        return;
    new PointerMove(window->window(), button, pressedAt);
}
