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
    if (!loaded_) {
        loaded_ = true;
        setPixmap(PictureStore::pixmap(resource_));
    }
    return pixmap();
}

void PictureControl::paintEvent(QPaintEvent *event)
{
    picture();
    QLabel::paintEvent(event);
}
