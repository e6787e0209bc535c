#pragma once

#include "bitmap_file.h"
#include "double_size_pictures.h"

#include <QImage>
#include <QResource>

// The bitmap as stored, unpacked where it is compressed; a @2x one from the
// program folder's file of them.
inline QImage bitmap(const QString &resource)
{
    DoubleSizePictures::has(resource);
    const QByteArray bytes = QResource(resource).uncompressedData();
    return BitmapFile::decode(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

// The device pixels alone, whatever ratio the image is marked with.
inline QImage pixels(QImage image)
{
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}
