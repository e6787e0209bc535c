#include "secondary_window.h"

#include "window_font.h"

#include <QIcon>
#include <QScreen>

#include <algorithm>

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
    // resize nor a maximise for a window whose least and largest sizes agree.
    setFixedSize(frame.clientSize);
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

// The place moved as little as it takes for the window, frame and all, to lie
// in the screen's work area (a small screen, or a large scale); a window
// larger than the area keeps its place.
QPoint placeWithin(const QRect &area, QPoint place, QSize framed)
{
    if (framed.width() > area.width() || framed.height() > area.height())
        return place;
    place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - framed.width())));
    place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - framed.height())));
    return place;
}

}  // namespace

void SecondaryWindow::showEvent(QShowEvent *event)
{
    // Every showing puts the window at its own place, not centred over the main window.
    // Once there, it is left alone: moved again before its frame is known, the
    // window would put its inside, not its frame, at the place.
    const QSize frame = frameGeometry().size() == size() ? FrameAllowance : frameGeometry().size() - size();
    const QPoint place = screen() ? placeWithin(screen()->availableGeometry(), place_, size() + frame) : place_;
    if (pos() != place)
        move(place);
    QDialog::showEvent(event);
}
