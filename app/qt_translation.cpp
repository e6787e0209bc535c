#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installQtRussianTranslation()
{
    // Made once and kept for the whole run, as Qt expects of a translator.
    static QTranslator qtbase;
    // Linked against a Qt of its own (the portable folder), the program
    // carries Qt's texts in itself; linked against the system's, they are
    // where that Qt keeps them.
    if (qtbase.load(QStringLiteral(":/qt-translations/qtbase_ru.qm"))
        || qtbase.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
}
