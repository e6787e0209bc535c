#pragma once

#include <QByteArray>
#include <QString>

// File names on this system are bytes, and the program keeps them as text.
// A name in UTF-8 becomes its characters, as everywhere in Qt. Of a name that
// is not (a folder named on Windows and unpacked here), every byte that is
// not part of a UTF-8 character is kept as a code point of its own, U+DC80 to
// U+DCFF, which no UTF-8 name can give: so no name is ever lost or changed.
QString fileNameFromBytes(const QByteArray &bytes);
QByteArray fileNameBytes(const QString &name);

// A kept name as a reader should see it: each part of the path that is not
// UTF-8 is read as Windows-1251, the code page of the brochure's own texts.
QString shownFileName(const QString &name);

// open(2) for a kept name. A path longer than the system allows in one call
// is opened folder by folder. Gives the descriptor, or -1 with errno set.
int openFileName(const QString &name, int flags);
