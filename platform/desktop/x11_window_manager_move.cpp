#include "x11_window_manager_move.h"

#include "x11_requests.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The directions of _NET_WM_MOVERESIZE that are used here.
constexpr uint32_t MoveWithPointer = 8;
constexpr uint32_t CancelMove = 11;
// The message comes from an ordinary application (not a pager).
constexpr uint32_t FromApplication = 1;
// Far more hints than any window manager lists.
constexpr uint32_t supportedLongs = 4096;

uint32_t xButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    case Qt::BackButton: return 8;
    case Qt::ForwardButton: return 9;
    default: return 0;  // "whichever button", for the window manager
    }
}

// Whether the pointer's state shows the button held; the core protocol keeps
// the state of the first five buttons only.
bool isHeld(uint16_t pointerState, uint32_t button)
{
    if (button < 1 || button > 5)
        return true;
    return pointerState & (XCB_BUTTON_MASK_1 << (button - 1));
}

// The window a running window manager names in _NET_SUPPORTING_WM_CHECK, on
// the root window and on itself; a window manager that has gone leaves its
// hints on the root window, but not that window. None when none runs.
xcb_window_t windowManagerCheckWindow(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = x11::internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const auto windowNamedOn = [&](xcb_window_t window) -> xcb_window_t {
        const auto reply = x11::takeProperty(
            connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1));
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    };
    const xcb_window_t named = windowNamedOn(root);
    return named != XCB_WINDOW_NONE && windowNamedOn(named) == named ? named : xcb_window_t(XCB_WINDOW_NONE);
}

bool supportsMoves(xcb_connection_t *connection, xcb_window_t root)
{
    const auto supported = x11::takeProperty(
        connection, xcb_get_property(connection, 0, root, x11::internAtom(connection, "_NET_SUPPORTED"),
                                     XCB_ATOM_ATOM, 0, supportedLongs));
    if (!supported || supported->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const auto *end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, x11::internAtom(connection, "_NET_WM_MOVERESIZE")) != end;
}

// Weston's window manager for XWayland names itself "Weston WM". It places
// the windows itself and takes no position from a client's configure request
// once a window is mapped; a move it is handed ends when no button is held.
bool movesWindowsOnlyItself(xcb_connection_t *connection, xcb_window_t checkWindow)
{
    const auto name = x11::takeProperty(
        connection, xcb_get_property(connection, 0, checkWindow, x11::internAtom(connection, "_NET_WM_NAME"),
                                     x11::internAtom(connection, "UTF8_STRING"), 0, 64));
    if (!name || name->format != 8)
        return false;
    const QByteArray text(static_cast<const char *>(xcb_get_property_value(name.get())),
                          xcb_get_property_value_length(name.get()));
    return text.startsWith("Weston");
}

void sendMoveResize(xcb_connection_t *connection, QWindow *window, uint32_t x, uint32_t y, uint32_t direction,
                    uint32_t button)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = x11::internAtom(connection, "_NET_WM_MOVERESIZE");
    message.data.data32[0] = x;
    message.data.data32[1] = y;
    message.data.data32[2] = direction;
    message.data.data32[3] = button;
    message.data.data32[4] = FromApplication;
    xcb_send_event(connection, 0, x11::rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

// The X server's pixels in the program's coordinates. Qt keeps each screen's
// top left corner where it is and scales from there.
QPoint fromServerPixels(QPoint point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect geometry = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(geometry.topLeft(), geometry.size() * ratio).contains(point))
            return geometry.topLeft() + ((point - geometry.topLeft()).toPointF() / ratio).toPoint();
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? (point.toPointF() / primary->devicePixelRatio()).toPoint() : point;
}

}  // namespace

bool windowManagerMoves(Qt::MouseButton button)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return false;
    const xcb_window_t root = x11::rootWindow(connection);
    const xcb_window_t checkWindow = windowManagerCheckWindow(connection, root);
    if (checkWindow == XCB_WINDOW_NONE || !supportsMoves(connection, root))
        return false;
    return button == Qt::LeftButton || movesWindowsOnlyItself(connection, checkWindow);
}

HandOver handMoveToWindowManager(QWindow *window, Qt::MouseButton button,
                                 const std::function<void(QPoint pointer)> &place)
{
    xcb_connection_t *connection = x11::connection();
    // The message wants the pointer in the X server's own pixels.
    const x11::Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, x11::rootWindow(connection)), nullptr));
    const uint32_t held = xButton(button);
    if (!pointer || !isHeld(pointer->mask, held))
        return HandOver::ButtonIsUp;
    const QPoint at(pointer->root_x, pointer->root_y);
    place(fromServerPixels(at));
    // The press gave this program the pointer; the window manager needs it.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    sendMoveResize(connection, window, uint32_t(at.x()), uint32_t(at.y()), MoveWithPointer, held);
    return HandOver::Done;
}

bool buttonHeld(Qt::MouseButton button)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return false;
    const x11::Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, x11::rootWindow(connection)), nullptr));
    return pointer && isHeld(pointer->mask, xButton(button));
}

void cancelWindowManagerMove(QWindow *window)
{
    if (xcb_connection_t *connection = x11::connection())
        sendMoveResize(connection, window, 0, 0, CancelMove, 0);
}
