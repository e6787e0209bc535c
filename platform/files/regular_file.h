#pragma once

#include <QByteArray>
#include <QString>

// A file's bytes, or why they could not be read, in words for the reader.
struct FileBytes {
    bool read = false;
    QByteArray bytes;
    QString reason;
    int error = 0;  // the system's error number, where the system refused it
};

// Reads a regular file of at most `largest` bytes, whole. Anything else is
// refused: a folder, a pipe, a device or a socket without waiting on it or
// reading from it, and a larger file without reading past the limit, even
// when it grows meanwhile or does not tell its size. A refusal of a file of
// another kind names what was expected ("a text file").
FileBytes readRegularFile(const QString &path, qint64 largest, const QString &expected);
