/*
 * Finds the frame's widths by reading a window property over the X connection Qt already holds. A
 * frame already reported is returned at once; otherwise a window not yet visible has its request
 * sent to the root window, and the property is polled until it appears or the deadline passes.
 * Failure at any step ends in an empty result, so the caller needs its own fallback.
 */
#include "frame_extents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

// XCB allocates replies with malloc, so they must go back through free, not delete.
struct FreeDeleter {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_connection_t *connection, xcb_window_t window,
                                         xcb_atom_t name, xcb_atom_t type, uint32_t longs)
{
    xcb_generic_error_t *error = nullptr;
    // On failure the reply is null and the error block belongs to the caller, who frees it; on
    // success that pointer stays null.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, longs), &error));
    std::free(error);
    return reply;
}

std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto reply = property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    // An absent property still brings a reply, but with format 0 and no data; four 32-bit values
    // take 16 bytes.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, so the middle two values swap: 1, 2, 30, 4 becomes
    // QMargins(1, 30, 2, 4).
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // Left, right, top, bottom.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

bool supported(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto reply = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes, hence the division: 40 bytes hold 10 atoms. The read above stops at
    // 4096 atoms.
    for (int i = 0, n = xcb_get_property_value_length(reply.get()) / 4; i < n; ++i) {
        if (atoms[i] == feature)
            return true;
    }
    return false;
}

void requestExtents(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, xcb_atom_t request)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The window manager listens on the root window with these masks; the message's window field
    // tells it which window is meant.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

}  // namespace

std::optional<QMargins> frameExtents(QWindow &window, int waitMs)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_window_t id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (auto known = readExtents(connection, id, extents))
        return known;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // A window already visible is not asked for again: the caller gets nothing now and may call
    // later, as CentredBox does from its timer.
    if (window.isVisible() || !supported(connection, root, request))
        return std::nullopt;
    requestExtents(connection, root, id, request);
    // The answer is a property change, read here by polling: the event loop
    // is not entered while the window is being shown.
    const QDeadlineTimer deadline(waitMs);
    // With waitMs 0 the deadline has already expired and the loop is skipped; 200 allows about a
    // hundred reads at most.
    while (!deadline.hasExpired()) {
        if (auto answered = readExtents(connection, id, extents))
            return answered;
        QThread::msleep(2);
    }
    return std::nullopt;
}
