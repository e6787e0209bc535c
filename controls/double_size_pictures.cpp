/*
 * Registers the resource file of @2x pictures once, at the first look-up, and answers that and
 * later look-ups from Qt's resource system.
 */
#include "double_size_pictures.h"

#include "resource_file.h"

#include <QCoreApplication>
#include <QResource>

namespace {

// A local static is made at its first use, so the name can be set however early setFile is called.
QString &chosenFile()
{
    static QString file;
    return file;
}

QString fileToOpen()
{
    return chosenFile().isEmpty()
        ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DoubleSizePictures::FileName)
        : chosenFile();
}

}  // namespace

namespace DoubleSizePictures {

void setFile(const QString &file)
{
    chosenFile() = file;
}

bool has(const QString &variant)
{
    // Without the file, a screen at 200 % shows the 100 % pictures.
    [[maybe_unused]] static const bool registered = registerResourceFile(fileToOpen());
    return QResource(variant).isValid();
}

}  // namespace DoubleSizePictures
