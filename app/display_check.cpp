#include "display_check.h"

#include <xcb/xcb.h>

bool displayAvailable()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool available = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return available;
}
