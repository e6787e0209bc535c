#pragma once

#include <QWidget>

// Tells a screen reader what the window now shows, without moving the focus.
// From Qt 6.8 on by the toolkit's announcement; before it, by a notification
// of its own that shows anew with each message, which Orca speaks as it
// shows. It lies in the window's corner, a pixel large, and draws nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void announce(const QString &message);
};
