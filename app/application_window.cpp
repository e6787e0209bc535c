#include "application_window.h"

#include "desktop/x11_window_list.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

void createApplicationWindow(QWindow &window, const QString &title)
{
    window.setObjectName(QStringLiteral("ApplicationWindow"));
    window.setTitle(title);
    window.create();
    markAsProgramWindow(window);
    // Another copy that starts right now must already see it.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        xcb_flush(x11->connection());
}
