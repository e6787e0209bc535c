#include "picture_control.h"

#include "picture_store.h"

PictureControl::PictureControl(QWidget *parent, const QString &resource)
    : QLabel(parent), resource_(resource), natural_(PictureStore::size(resource))
{
}

QSize PictureControl::sizeHint() const
{
    return natural_;
}

QPixmap PictureControl::picture()
{
    const qreal ratio = devicePixelRatioF();
    if (loadedFor_ != ratio) {
        loadedFor_ = ratio;
        setPixmap(PictureStore::pixmap(resource_, ratio));
    }
    return pixmap();
}

void PictureControl::paintEvent(QPaintEvent *event)
{
    picture();
    QLabel::paintEvent(event);
}
