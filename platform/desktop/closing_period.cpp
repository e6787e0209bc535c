/*
 * Empty text stays empty; "done" becomes "done.", while "done!" is kept.
 */
#include "closing_period.h"

QString withClosingPeriod(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}
