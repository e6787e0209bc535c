#pragma once

#include <QFont>

// The windows' own font, which a control without a font of its own shows.
QFont windowFont();
