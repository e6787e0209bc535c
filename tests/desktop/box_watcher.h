#pragma once

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QTimer>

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
        Qt::TextFormat shownFormat = Qt::AutoText;
        Qt::WindowModality modality = Qt::NonModal;
        bool hasParent = true;
        // Without the window manager's frame: Qt learns the frame's measure
        // in steps and may keep a passing one.
        QRect geometry;
        QRect screenArea;
    };

    BoxWatcher();

    bool sawBox() const { return seen_.has_value(); }
    bool closedByOk() const { return closedByOk_; }
    const Seen &seen() const { return *seen_; }

private:
    void poll();

    QTimer timer_;
    std::optional<Seen> seen_;
    bool closedByOk_ = false;
};
