#pragma once

#include <QString>

// Error texts end with a period, unless their last character already is
// punctuation that sorts at or before it ("!", ")", ",", "-", "." and the like).
QString withClosingPeriod(const QString &text);
