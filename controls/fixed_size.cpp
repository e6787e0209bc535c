/*
 * Hangs an event filter on the window, as a child object that goes with it, to undo a maximised
 * state or a size other than the fixed one.
 */
#include "fixed_size.h"

#include <QEvent>
#include <QWidget>

namespace {

class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget &window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::WindowStateChange && (window_.windowState() & Qt::WindowMaximized))
            window_.setWindowState(window_.windowState() & ~Qt::WindowMaximized);
        // The resize sends a Resize event of its own, which finds the sizes equal and stops there.
        if (event->type() == QEvent::Resize && window_.minimumSize() == window_.maximumSize()
            && window_.size() != window_.minimumSize())
            window_.resize(window_.minimumSize());
        return false;
    }

private:
    QWidget &window_;
};

}  // namespace

void keepFixedSize(QWidget &window)
{
    new FixedSizeKeeper(window);
}
