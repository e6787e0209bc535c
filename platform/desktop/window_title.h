#pragma once

#include <QByteArray>
#include <QString>

// The window list reports at most this many characters (code points) of a title.
inline constexpr int windowTitleLength = 127;

// A title from _NET_WM_NAME, which is UTF-8 by definition.
QString titleFromNetWmName(const QByteArray &value);

// A title from WM_NAME: Latin-1 by convention, but many programs store UTF-8
// there, so bytes that are valid UTF-8 are read as such. A value read only up
// to a limit (truncated) may end inside a character; that does not count against it.
QString titleFromWmName(const QByteArray &value, bool truncated);

// The first count code points of text (a surrogate pair is never split).
QString firstCodePoints(const QString &text, int count);
