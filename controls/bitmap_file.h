#pragma once

#include <QImage>
#include <QSize>

// Windows bitmap files as the program's pictures are stored: 24 bits a pixel,
// uncompressed, rows bottom-up (or top-down for a negative height), each row
// padded to four bytes. Read straight from the bytes, without an image
// reader (which would first look through every image plugin installed).
namespace BitmapFile {

// The picture's size from its header; invalid unless the bytes hold a whole
// picture of that kind.
QSize size(const uchar *bytes, qsizetype length);

// The picture, opaque; null unless the bytes hold a whole picture of that kind.
QImage decode(const uchar *bytes, qsizetype length);

// The picture over the bytes themselves, without a copy, where its rows lie
// top-down as an image's do (each already padded to four bytes); null for a
// bottom-up picture or bytes that do not hold a whole one. The bytes must
// outlive the image and every copy of it.
QImage inPlace(const uchar *bytes, qsizetype length);

}  // namespace BitmapFile
