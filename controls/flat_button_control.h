#pragma once

#include <QToolButton>

// A flat button: no frame until the pointer is over it (a raised edge then,
// a sunken one while pressed), its picture and caption centred together as
// one block, the picture left of the caption. A caption longer than the
// button is cut at the edge, never shortened with an ellipsis. Tab reaches
// it; Enter, Return and Space press it; the focus frame shows while it has
// the focus.
class FlatButtonControl : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButtonControl(QWidget *parent);

    // The glyph's bottom-left pixel gives the colour that is see-through.
    void setGlyph(const QString &resource);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int blockWidth() const;
    // The glyph for the screen the button is on, its see-through colour masked.
    const QPixmap &glyph();

    QString glyphResource_;
    QSize glyphSize_;  // in the window's pixels, whatever the screen
    QPixmap glyph_;
    qreal glyphFor_ = 0;  // the device pixel ratio glyph_ was made for; 0: none yet
};
