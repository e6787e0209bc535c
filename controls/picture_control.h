#pragma once

#include <QLabel>

// A picture at its natural size, read only when it is first drawn: one hidden
// at start (a lit icon, the backdrop of a window not yet opened) costs no time
// until then, and the main window goes to the screen before its pictures are
// read. A large one is painted from its own bytes and never decoded.
// A picture with words (the aims, the history) is a stop of the keyboard's
// round, framed while it has the focus, and a screen reader reads its words
// (picture_accessible.h).
class PictureControl : public QLabel {
    Q_OBJECT

public:
    PictureControl(QWidget *parent, const QString &resource, const QString &words = {});

    const QString &words() const { return words_; }

    QSize sizeHint() const override;
    // The picture for the screen the control is on, as a pixmap of its own
    // (a drag carries one).
    QPixmap picture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &image();

    QString resource_;
    QString words_;
    QImage image_;
    QSize natural_;
    qreal loadedFor_ = 0;  // the device pixel ratio the picture was loaded for; 0: none yet
};
