#pragma once

#include <QString>

// The largest resource file read, and the most one of its packed entries may
// unpack to: far above the program's own files.
constexpr qint64 LargestResourceFile = 16 * 1024 * 1024;

// Makes the resources of a file made by rcc --binary available under ":/".
// The file may lie on a stick that is damaged, changed or pulled while the
// program runs: it is read whole into the program's memory, from a regular
// file only (a pipe or a device is refused without waiting on it) and up to
// LargestResourceFile, and handed to Qt only once checked (resource_check.h);
// the bytes are kept for the rest of the run, and nothing of the file is used
// after. Opened by its kept name (file_names.h), so a folder of any name or
// depth serves. False where the file is missing, refused or damaged: all but
// a missing one are named on standard error, with why.
bool registerResourceFile(const QString &file);
