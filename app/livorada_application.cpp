#include "livorada_application.h"

#include "control_spec.h"
#include "desktop_services.h"
#include "font_warm_up.h"
#include "layout_fonts.h"

#include <QAccessible>
#include <exception>

LivoradaApplication::LivoradaApplication(int &argc, char **argv, FontWarmUp &fonts)
    : QApplication(argc, argv), fonts_(fonts)
{
    // The windows' class (WM_CLASS) is the application name, by default the
    // name the program was started by (bin/livorada for the package's link):
    // it is to be the one the menu entry's StartupWMClass names, however the
    // program was started, so that docks put its windows with the entry.
    setApplicationName(QStringLiteral("Livorada"));
    // Qt joins the accessibility bus at its first accessibility call. Where no
    // session bus is known, D-Bus starts one from a forked child, and a fork
    // while another thread allocates can leave the child stuck on a lock: so
    // then that happens here, while no font work is under way. Otherwise the
    // joining goes on beside the font work.
    const bool busMayStart = qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    fonts_.awaitConfiguration();
    if (fonts_.layoutFamilyMissing())
        useBroughtLayoutFonts();
    if (busMayStart)
        QAccessible::isActive();
    // The main window's text is all in the layout's family.
    fonts_.fillDatabase({QString::fromLatin1(LayoutFontFamily)});
    if (!busMayStart)
        QAccessible::isActive();
}

LivoradaApplication::~LivoradaApplication()
{
    fonts_.awaitDatabase();
}

bool LivoradaApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &failure) {
        if (services_)
            services_->reportError(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        if (services_)
            services_->reportError(QStringLiteral("Unknown error"));
    }
    return false;
}
