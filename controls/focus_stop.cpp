/*
 * Lays a button that paints nothing of its own over a spot, so that Tab can reach it and a key can
 * click it.
 */
#include "focus_stop.h"

#include "focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int FrameOutset = 2;  // the frame lies just outside the pictures
}  // namespace

FocusStop::FocusStop(QWidget *parent, const QString &objectName, const QRect &spot, const QString &spokenName)
    : QAbstractButton(parent)
{
    setObjectName(objectName);
    setAccessibleName(spokenName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // A spot of 32 by 32 at (10, 5) makes a widget of 36 by 36 at (8, 3), whose two outermost
    // pixels hold the frame's two lines.
    setGeometry(spot.adjusted(-FrameOutset, -FrameOutset, FrameOutset, FrameOutset));
}

void FocusStop::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusFrame(painter, rect());
}

void FocusStop::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);  // Space presses and releases as on any button
}
