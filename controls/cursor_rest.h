#pragma once

#include <QBasicTimer>
#include <QObject>
#include <chrono>

// GTK's desktops stop the cursor after ten seconds (their cursor-blink-timeout);
// Qt carries no such setting from the desktop.
inline constexpr std::chrono::milliseconds DesktopCursorRest{10000};

// The text cursor at rest. A focused field's cursor blinks while the reader
// works; once no key or click has come for a while it stops, shown steadily,
// as on GTK's desktops (ten seconds there), so that a program left open
// sleeps instead of waking to blink. The next key or click sets every field
// blinking again, at the desktop's own pace. Qt keeps one pace for all the
// program's fields, one-line and multi-line alike, and the rest holds it at
// nought meanwhile (Qt's sign for a steady cursor).
class CursorRest : public QObject {
    Q_OBJECT

public:
    // Watches the application's input from now on; the cursor rests `after`
    // the last key or click.
    explicit CursorRest(std::chrono::milliseconds after);
    ~CursorRest() override;

    bool isResting() const { return resting_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void wake();

    const std::chrono::milliseconds after_;
    QBasicTimer timer_;
    bool resting_ = false;
    int desktopFlashTime_ = 0;  // the pace the cursor blinked at before it rested
};
