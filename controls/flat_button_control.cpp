#include "flat_button_control.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

FlatButtonControl::FlatButtonControl(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

void FlatButtonControl::setGlyph(const QString &resource)
{
    const QImage image(resource);
    if (image.isNull())
        return;
    QPixmap glyph = QPixmap::fromImage(image);
    const QColor seeThrough = image.pixelColor(0, image.height() - 1);
    glyph.setMask(glyph.createMaskFromColor(seeThrough, Qt::MaskInColor));
    setIcon(QIcon(glyph));
    setIconSize(image.size());
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}
