/*
 * Holds a server grab on Qt's X connection from construction until end() or destruction, whichever
 * comes first; without X11 nothing is grabbed and held_ stays false.
 */
#include "start_turn.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

StartTurn::StartTurn()
{
    if (xcb_connection_t *x = connection()) {
        xcb_grab_server(x);
        xcb_flush(x);
        held_ = true;
    }
}

StartTurn::~StartTurn()
{
    end();
}

void StartTurn::end()
{
    if (!held_)
        return;
    held_ = false;
    if (xcb_connection_t *x = connection()) {
        xcb_ungrab_server(x);
        // Unflushed, the ungrab could stay in the output buffer and keep other clients waiting.
        xcb_flush(x);
    }
}
