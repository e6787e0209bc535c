/*
 * Watches the raw xcb events of the whole application through a native filter, installed for this
 * object's lifetime, and counts without ever holding an event back.
 */
#include "native_input_counter.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace {

// The XInput 2 event types for key and button presses and releases: 2 to 5.
constexpr uint16_t firstXiInputEvent = 2;
constexpr uint16_t lastXiInputEvent = 5;

}  // namespace

NativeInputCounter::NativeInputCounter()
{
    // The application object must exist before this one and outlive it.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeInputCounter::~NativeInputCounter()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeInputCounter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events another client sent through SendEvent; with it masked off, 0x84
    // counts as a button press, 4.
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        ++count_;
        break;
    case XCB_GE_GENERIC: {
        const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
        if (generic->event_type >= firstXiInputEvent && generic->event_type <= lastXiInputEvent)
            ++count_;
        break;
    }
    default:
        break;
    }
    return false;
}
