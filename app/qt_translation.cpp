#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installQtRussianTranslation()
{
    // Made once and kept for the whole run, as Qt expects of a translator.
    static QTranslator qtbase;
    if (qtbase.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
}
