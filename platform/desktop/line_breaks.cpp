/*
 * Replaces CR LF pairs first, so that none becomes two breaks.
 */
#include "line_breaks.h"

QString withLineFeeds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
