#pragma once

#include <QByteArrayView>
#include <QString>

// Windows-1251, the code page of the brochure's own texts, decoded by the
// program itself: a Qt built without ICU knows no such code page and would
// give nothing. The lower half is ASCII; 0x98, which the code page leaves
// unassigned, becomes the control character U+0098, as ICU gives it.
QString fromWindows1251(QByteArrayView bytes);
