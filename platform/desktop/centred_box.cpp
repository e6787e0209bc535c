#include "centred_box.h"

#include "frame_extents.h"

#include <QScreen>
#include <QWindow>

namespace {
// How long the box waits for the window manager's answer before it shows.
constexpr int frameRequestMs = 200;
// After showing, how often and how many times the reported frame is read.
constexpr int frameCheckMs = 20;
constexpr int frameChecks = 50;
}  // namespace

CentredBox::CentredBox(Icon icon, const QString &caption)
    : QMessageBox(icon, caption, QString(), QMessageBox::Ok)
{
    frameCheck_.setInterval(frameCheckMs);
    connect(&frameCheck_, &QTimer::timeout, this, [this] { checkFrame(); });
}

void CentredBox::showEvent(QShowEvent *event)
{
    // The message box takes its final size here, before it is mapped.
    QMessageBox::showEvent(event);
    centreWithin(frameExtents(*windowHandle(), frameRequestMs).value_or(QMargins()));
    checksLeft_ = frameChecks;
    frameCheck_.start();
}

void CentredBox::hideEvent(QHideEvent *event)
{
    frameCheck_.stop();
    QMessageBox::hideEvent(event);
}

void CentredBox::centreWithin(QMargins frame)
{
    placedWith_ = frame;
    const QRect area = screen()->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameCorner = area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                       (area.height() - outer.height()) / 2);
    // The inside's place: the window manager puts the frame around it.
    setGeometry(QRect(frameCorner + QPoint(frame.left(), frame.top()), size()));
}

void CentredBox::checkFrame()
{
    const std::optional<QMargins> frame = frameExtents(*windowHandle(), 0);
    if (frame && *frame != placedWith_)
        centreWithin(*frame);
    if (frame || --checksLeft_ <= 0)
        frameCheck_.stop();
}
