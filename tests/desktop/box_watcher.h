#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <optional>

// Watches for the application's modal message box, notes what it shows once
// it is on the screen, and presses its OK button. Should the box have no OK
// button or stay open after the press, it is closed, so that a test never
// hangs on it.
class BoxWatcher : public QObject {
public:
    struct Seen {
        QString caption;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;  // the visible ones, without their & marks
        QString shownText;    // what the box's text label shows
        QString readText;     // what a screen reader reads as the label's name
        Qt::TextFormat shownFormat = Qt::AutoText;
        Qt::WindowModality modality = Qt::NonModal;
        bool hasParent = true;
        // Without the window manager's frame: Qt learns the frame's measure
        // in steps and may keep a passing one.
        QRect geometry;
        QRect screenArea;
        // On an X server: the window its WM_TRANSIENT_FOR names (0: none),
        // and its frame on the screen once that has stopped moving.
        WId transientFor = 0;
        std::optional<QRect> frameOnScreen;
    };

    BoxWatcher();

    bool sawBox() const { return seen_.has_value(); }
    bool closedByOk() const { return closedByOk_; }
    const Seen &seen() const { return *seen_; }

private:
    void poll();
    bool frameSettled(WId box);

    QTimer timer_;
    std::optional<Seen> seen_;
    std::optional<QRect> lastFrame_;
    int steadyPolls_ = 0;
    int pollsLeft_ = 0;
    bool closedByOk_ = false;
};
