#include "label_control.h"

LabelControl::LabelControl(QWidget *parent, int fixedHeight)
    : QLabel(parent), fixedHeight_(fixedHeight)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void LabelControl::setCaption(const QString &caption)
{
    // The heading is set again at every pointer move over the menu; the same
    // caption needs no new layout.
    if (caption == text())
        return;
    setText(caption);
    if (followsText_) {
        const QSize hint = sizeHint();
        resize(hint.width(), fixedHeight_ > 0 ? fixedHeight_ : hint.height());
    }
}
