#include "application_window.h"

#include "desktop/x11_requests.h"
#include "desktop/x11_window_list.h"

#include <QWindow>
#include <xcb/xcb.h>

void createApplicationWindow(QWindow &window, const QString &title)
{
    window.setObjectName(QStringLiteral("ApplicationWindow"));
    window.setTitle(title);
    window.create();
    markAsProgramWindow(window);
    // Another copy that starts right now must already see it. A platform
    // other than X11 (offscreen) has no connection to flush.
    if (xcb_connection_t *connection = x11::connection())
        xcb_flush(connection);
}
