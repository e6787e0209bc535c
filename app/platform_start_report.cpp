/*
 * Puts a message handler in place for the object's lifetime that ends the process on a fatal Qt
 * message and passes the others to the handler it replaced.
 */
#include "platform_start_report.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler earlierHandler = nullptr;

void reportFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        earlierHandler(type, context, message);
        return;
    }
    PlatformStartReport::fail();
}

}  // namespace

void PlatformStartReport::fail()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    std::fprintf(stderr, "Livorada: cannot start Qt's \"%s\" platform; the program needs a graphical desktop.\n",
                 platform.constData());
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers, with the application object possibly
    // half made.
    std::_Exit(1);
}

PlatformStartReport::PlatformStartReport()
{
    earlierHandler = qInstallMessageHandler(reportFatal);
}

PlatformStartReport::~PlatformStartReport()
{
    qInstallMessageHandler(earlierHandler);
}
