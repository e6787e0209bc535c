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

}  // namespace BitmapFile
