#include "secondary_window.h"

#include "fixed_size.h"
#include "monitors.h"
#include "window_font.h"

#include <QIcon>
#include <QScreen>
#include <QWindow>

SecondaryWindow::SecondaryWindow(DesktopServices &services, const WindowFrame &frame,
                                 std::span<const ControlSpec> layout)
    : QDialog(nullptr), services_(services), place_(frame.place), icon_(frame.icon)
{
    setObjectName(frame.name);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (frame.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(frame.caption);
    setFont(windowFont());
    // One size, as the main window's: the window manager offers neither a
    // resize nor a maximise for a window whose least and largest sizes agree,
    // and one that does all the same sees it undone.
    setFixedSize(frame.clientSize);
    keepFixedSize(*this);
    setSizeGripEnabled(false);
    controls_ = std::make_unique<FormControls>(this, layout, FormControls::BuildAtOnce::Nothing);
    // Placed before its first showing, the window has its frame's corner at
    // the place even while the frame's size is still unknown.
    move(place_);
}

SecondaryWindow::~SecondaryWindow() = default;

void SecondaryWindow::setVisible(bool visible)
{
    // The window's own icon is decoded when it first shows, before the
    // desktop sees the window.
    if (visible && !icon_.isEmpty()) {
        setWindowIcon(QIcon(icon_));
        icon_.clear();
    }
    if (visible)
        controls_->buildAll();
    QDialog::setVisible(visible);
}

namespace {

// Room for a window manager's frame not known yet (before the first showing).
constexpr QSize FrameAllowance{8, 40};

// A window larger than the work area keeps its place.
QPoint placeOn(const QScreen &monitor, QPoint place, QSize framed)
{
    const QRect area = monitor.availableGeometry();
    place += monitor.geometry().topLeft();
    if (framed.width() > area.width() || framed.height() > area.height())
        return place;
    return monitors::placeWithin(area, place, framed);
}

}  // namespace

const QScreen *SecondaryWindow::ownersMonitor() const
{
    // The monitor the main window (the window's owner) is mostly on; the
    // window's own screen for a window shown with no owner.
    const QWindow *owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
    return owner ? monitors::mostlyUnder(owner->frameGeometry()) : screen();
}

void SecondaryWindow::showEvent(QShowEvent *event)
{
    // Every showing puts the window at its own place, not centred over the
    // main window: its place measured from the top-left of the main window's
    // monitor, moved as little as it takes for the window, frame and all, to
    // lie in that monitor's work area (a panel, a small monitor, a large
    // scale, the dead corner of monitors of unlike sizes).
    const QSize frame = frameGeometry().size() == size() ? FrameAllowance : frameGeometry().size() - size();
    const QScreen *monitor = ownersMonitor();
    const QPoint place = monitor ? placeOn(*monitor, place_, size() + frame) : place_;
    if (pos() != place) {
        move(place);
        // The frame's corner at the place, through the window manager's
        // gravity: the window already exists (it has its owner), and moved
        // before its frame is known it would have its inside there.
        if (QWindow *handle = windowHandle(); handle && frameGeometry().size() == size())
            handle->setFramePosition(place);
    }
    QDialog::showEvent(event);
}
