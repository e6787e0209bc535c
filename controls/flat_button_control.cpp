/*
 * Paints a tool button by hand and loads its picture late. Setting a glyph stores only its name
 * and size, which is enough for blockWidth and sizeHint; the pixels are fetched by the first paint
 * that needs them. Painting goes from the edge to the glyph, the caption and last the focus frame,
 * so that the frame lies over the rest.
 */
#include "flat_button_control.h"

#include "focus_frame.h"
#include "picture_store.h"

#include <QBitmap>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int Spacing = 4;  // between the picture and the caption
constexpr int Edge = 2;     // the raised or sunken frame and a pixel of air
}  // namespace

FlatButtonControl::FlatButtonControl(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    // Tab reaches it, a click does not take the focus from a field.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatButtonControl::setGlyph(const QString &resource)
{
    const QSize size = PictureStore::size(resource);
    if (!size.isValid())
        return;
    glyphResource_ = resource;
    glyphSize_ = size;
    // No screen has a ratio of 0, so the next paint fetches the new picture.
    glyphFor_ = 0;
    update();
}

const QPixmap &FlatButtonControl::glyph()
{
    const qreal ratio = devicePixelRatioF();
    // A button that comes to a screen of another ratio gets its picture again: one made for 1.0 is
    // replaced at the first paint at 2.0.
    if (!glyphResource_.isEmpty() && glyphFor_ != ratio) {
        glyphFor_ = ratio;
        glyph_ = PictureStore::pixmap(glyphResource_, ratio);
        const QImage image = glyph_.toImage();
        const QColor seeThrough = image.pixelColor(0, image.height() - 1);
        glyph_.setMask(glyph_.createMaskFromColor(seeThrough, Qt::MaskInColor));
    }
    return glyph_;
}

int FlatButtonControl::blockWidth() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // A glyph 16 wide and a caption of 40 make 16 + 4 + 40 = 60, and sizeHint adds an edge on both
    // sides for 64.
    return glyphSize_.isEmpty() ? textWidth : glyphSize_.width() + Spacing + textWidth;
}

QSize FlatButtonControl::sizeHint() const
{
    const int height = qMax(fontMetrics().height(), glyphSize_.height());
    return {blockWidth() + 2 * Edge, height + 2 * Edge};
}

void FlatButtonControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    const bool pressed = isDown();
    if (pressed || underMouse()) {
        const QColor light(Qt::white), dark(0x80, 0x80, 0x80);
        painter.setPen(pressed ? dark : light);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(pressed ? light : dark);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    // A block wider than the button gets a negative left and loses as much at both ends: 60 pixels
    // in a button of 40 would run from -10 to 50.
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    // A pressed button's content moves by a pixel, as if pushed in.
    int left = (width() - blockWidth()) / 2 + (pressed ? 1 : 0);
    const int shift = pressed ? 1 : 0;
    if (!glyphSize_.isEmpty()) {
        painter.drawPixmap(left, (height() - glyphSize_.height()) / 2 + shift, glyph());
        left += glyphSize_.width() + Spacing;
    }
    // The active colour serves in a window that is not active too, so the caption does not change
    // as the window loses the focus.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(QRect(left, shift, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text());
    if (hasFocus()) {
        // The focus frame uses the outermost pixels, which the clip above shuts out.
        painter.setClipping(false);
        drawFocusFrame(painter, rect());
    }
}

void FlatButtonControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);  // Space presses and releases
}
