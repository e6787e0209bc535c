#pragma once

#include <QAbstractNativeEventFilter>

// Counts the presses and releases of keys and buttons that the X server
// sends this process, as the program's event loop takes them in; whether
// they reach a widget afterwards does not matter here.
class NativeInputCounter : public QAbstractNativeEventFilter {
public:
    NativeInputCounter();
    ~NativeInputCounter() override;

    int count() const { return count_; }
    void reset() { count_ = 0; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    int count_ = 0;
};
