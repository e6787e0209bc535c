#pragma once

#include <QAbstractButton>

// A place in the keyboard's round for a control that the mouse works by
// pictures (a header icon's rest and lit pictures, one of which shows at a
// time): it lies over the spot, lets the pointer through to the pictures,
// draws nothing but the focus frame while it has the focus, and runs the
// control's action on Enter, Return or Space. A screen reader sees it as a
// button named as the control is.
class FocusStop : public QAbstractButton {
    Q_OBJECT

public:
    // spot is where the pictures lie; the frame goes round it.
    FocusStop(QWidget *parent, const QString &objectName, const QRect &spot, const QString &spokenName);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
