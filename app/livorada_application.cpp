#include "livorada_application.h"

#include "desktop_services.h"

#include <exception>

LivoradaApplication::LivoradaApplication(int &argc, char **argv) : QApplication(argc, argv) {}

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
