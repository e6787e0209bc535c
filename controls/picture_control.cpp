/*
 * Paints one picture from the store at the control's top left corner. Construction asks the store
 * for the size alone; the pixels are fetched by image(), which painting and picture() share.
 */
#include "picture_control.h"

#include "focus_frame.h"
#include "picture_accessible.h"
#include "picture_store.h"

#include <QPainter>

PictureControl::PictureControl(QWidget *parent, const QString &resource, const QString &words)
    : QLabel(parent), resource_(resource), words_(words), natural_(PictureStore::size(resource))
{
    if (words_.isEmpty())
        return;
    PictureAccessible::install();
    setFocusPolicy(Qt::TabFocus);
}

QSize PictureControl::sizeHint() const
{
    return natural_;
}

const QImage &PictureControl::image()
{
    const qreal ratio = devicePixelRatioF();
    // No screen has a ratio of 0, so the first call loads; a move from ratio 1 to 1.5 loads again.
    if (loadedFor_ != ratio) {
        loadedFor_ = ratio;
        image_ = PictureStore::image(resource_, ratio);
    }
    return image_;
}

QPixmap PictureControl::picture()
{
    return QPixmap::fromImage(image());
}

// A large picture is painted straight from its bytes: no copy of it is made.
void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image());
    if (hasFocus())
        drawFocusFrame(painter, rect());
}
