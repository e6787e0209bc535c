#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

// The files the generator makes, as bytes, before any of them is written.
struct PictureFile {
    QString name;  // relative to the assets folder
    QByteArray bytes;
};

// A window picture: a 24-bit bitmap of the image's device pixels, no alpha.
QByteArray encodeBitmap(const QImage &image);
// An icon: a PNG with its alpha.
QByteArray encodePng(const QImage &image);
// The resource list naming every file, for the program's build.
QByteArray encodeResourceList(const QStringList &names);

// Writes the files that differ from those in the folder; with checkOnly,
// writes nothing and reports each that is missing or differs. Returns whether
// every file is then as generated.
bool writeOrCheck(const QString &folder, const std::vector<PictureFile> &files, bool checkOnly);
