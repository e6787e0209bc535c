#include "window_mover.h"

#include "monitors.h"
#include "x11_window_manager_move.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// How much of a window, across and down, must stay on a monitor's work area
// after a drag: the height of a heading bar, enough to take hold of it again.
constexpr int HeadingHeight = 40;
// How often the pointer's buttons are looked at while the window manager
// moves the window: its release goes to the window manager, not here.
constexpr int ButtonCheckMs = 30;

// A window dragged (nearly) off every monitor comes back whole into the work
// area of the monitor nearest to it; one that keeps a heading's height on
// some monitor stays where the drag left it.
void bringBackIfLost(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    if (monitors::heldOnSomeMonitor(frame, HeadingHeight))
        return;
    if (const QScreen *nearest = monitors::mostlyUnder(frame))
        window->move(monitors::placeWithin(nearest->availableGeometry(), frame.topLeft(), frame.size()));
}

// How long after a drag the window manager's last moves of the window may
// still come in: a slow machine sees the button up before them.
constexpr int SettleMs = 500;

// Looks at where a drag left the window at once and again at each move of
// it that comes in while the drag settles; the next drag ends it.
class SettleWatch : public QObject {
public:
    explicit SettleWatch(QWidget *window) : QObject(window), window_(window)
    {
        delete current_.data();
        current_ = this;
        window->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { bringBackIfLost(window_); });
        QTimer::singleShot(SettleMs, this, [this] { deleteLater(); });
    }

    static void end() { delete current_.data(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Move)
            QTimer::singleShot(0, this, [this] { bringBackIfLost(window_); });
        return false;
    }

private:
    static inline QPointer<SettleWatch> current_;
    QWidget *window_;
};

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
        SettleWatch::end();
        current_ = this;
        qApp->installEventFilter(this);
        buttonCheck_.setInterval(ButtonCheckMs);
        connect(&buttonCheck_, &QTimer::timeout, this, [this] {
            if (buttonHeld(button_))
                return;
            finish();
            letGoOfPress(QCursor::pos());
        });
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
        // The left button's move goes to the window manager, and another
        // button's where it ends that too on the button's release.
        if (handle && windowManagerMoves(button_)) {
            // Where the pointer is now, not where it was when this motion
            // left the server: the window manager goes on from there.
            const auto place = [this](QPoint now) { window_->move(now - offset_); };
            if (handMoveToWindowManager(handle, button_, place) == HandOver::ButtonIsUp) {
                // A flick already over: the window goes as far as it was seen to.
                window_->move(pointer - offset_);
                finish();
            } else {
                stage_ = Stage::HandedOver;
                buttonCheck_.start();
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
        buttonCheck_.stop();
        qApp->removeEventFilter(this);
        // Once the window manager's last move of it has come in.
        if (stage_ != Stage::Waiting && window_)
            new SettleWatch(window_);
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
    QTimer buttonCheck_;
};

}  // namespace

void moveWithPointer(QWidget *window, Qt::MouseButton button, QPoint pressedAt)
{
    if (!window)
        return;
    new PointerMove(window->window(), button, pressedAt);
}
