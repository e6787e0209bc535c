#pragma once

#include <QFont>
#include <QString>

// The artwork's lettering is set in the Liberation fonts, read from their
// files and nothing else, so that the pictures come out the same on every
// machine whatever fonts it has.
namespace ArtworkFonts {

// Makes the given fontconfig file the only configuration; before the
// application object exists.
void useOwnConfiguration(const QByteArray &configFile);

// Loads the Liberation Sans and Serif files from the folder; on failure says
// which file is missing and returns false.
bool load(const QString &folder, QString *error);

}  // namespace ArtworkFonts

QFont sans(int pixels, bool bold = false);
QFont serif(int pixels, bool bold = false, bool italic = false);
