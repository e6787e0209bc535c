#pragma once

#include <QString>

// The program's title, derived from its file's name: without the folder, cut
// before the first dot, every character after the first in lower case.
QString applicationTitle(const QString &programFile);
