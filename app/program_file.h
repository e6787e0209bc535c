#pragma once

#include <QString>

// The program file's full path as the kernel knows it, kept whatever its
// bytes (see file_names.h), symbolic links resolved; empty if it cannot be
// found. Qt's own answer is empty for a folder whose name is not UTF-8, and
// for a path longer than the system's limit, which /proc/self/exe cannot
// give either: then the path the program was started by is taken, once it is
// seen to be this very file. Started through the dynamic loader
// (`ld-linux-x86-64.so.2 FOLDER/Livorada`), it is the path the loader was given.
QString programFilePath();
