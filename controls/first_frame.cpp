#include "first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// A window that is not drawn at once (started minimised, say) gets the work
// this long after it was asked for.
constexpr int LatestMs = 1000;

// Waits for the window's first paint; the work then runs from the event loop,
// after the frame has gone to the display.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget &window, std::function<void()> work) : QObject(&window), work_(std::move(work))
    {
        window.installEventFilter(this);
        QTimer::singleShot(LatestMs, this, [this] { run(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run()
    {
        if (!work_)
            return;
        const std::function<void()> work = std::move(work_);
        work_ = nullptr;
        work();
        deleteLater();
    }

    std::function<void()> work_;
};

}  // namespace

void afterFirstFrame(QWidget &window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}
