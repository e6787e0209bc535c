#pragma once

#include <QString>

// The program's texts break lines with CR; a box shows CR, LF and CR LF alike
// as one line break, so what it displays has LF alone.
QString withLineFeeds(QString text);
