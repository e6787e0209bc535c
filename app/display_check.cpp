/*
 * Opens a trial xcb connection to the display and screen DISPLAY names, and turns a failure into
 * the text main prints; an unset DISPLAY is shown as an empty name.
 */
#include "display_check.h"

#include <cstdlib>
#include <xcb/xcb.h>

std::string displayProblem()
{
    const char *display = std::getenv("DISPLAY");
    const std::string named = std::string("\"") + (display ? display : "") + '"';
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    // Asked for its screen, xcb checks that the server has it.
    std::string problem;
    if (const int error = xcb_connection_has_error(connection); error == XCB_CONN_CLOSED_INVALID_SCREEN) {
        problem = "the X display " + named + " has no screen " + std::to_string(screen);
    } else if (error != 0) {
        problem = "cannot open the X display " + named;
    }
    // Runs on both paths, as a failed connection must be released too.
    xcb_disconnect(connection);
    return problem;
}
