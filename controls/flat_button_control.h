#pragma once

#include <QToolButton>

// A flat button: no frame until the pointer is over it, its picture (if any)
// left of the caption.
class FlatButtonControl : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButtonControl(QWidget *parent);

    // The glyph's bottom-left pixel gives the colour that is see-through.
    void setGlyph(const QString &resource);
};
