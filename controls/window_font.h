#pragma once

#include <QFont>
#include <QStringList>

// The windows' own font, which a control without a font of its own shows.
QFont windowFont();

// The families the windows' text is set in: their own font's and the layout's.
QStringList fontFamiliesInUse();
