#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QTimer>

class QScreen;

// A message box that puts its frame, as the window manager reports it, in the
// middle of the work area of the monitor its owner is mostly on (never on a
// dead corner between monitors). Where the frame can be asked for before the
// box is mapped it goes there at once; otherwise it is put right once the
// frame is known. A text that would make the box larger than the screen's free area
// shows shortened in its middle ("…"), so that the box and its button are on
// screen, shortened again should the frame reported later be larger than the
// room left for it; a screen reader still reads the whole text.
class CentredBox : public QMessageBox {
public:
    CentredBox(Icon icon, const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const QScreen *monitor() const;
    QRect workArea() const;
    qreal ratio() const;
    void fitTextWithin(QMargins frame);
    void centreWithin(QMargins frame);
    void checkFrame();

    QString wholeText_;
    // The frames, in the X server's pixels.
    QMargins fittedWith_;
    QMargins placedWith_;
    QTimer frameCheck_;
    int checksLeft_ = 0;
};
