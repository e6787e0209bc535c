#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures compiled into the program, each decoded once, when a control
// first shows it, and shared by every control that shows it.
namespace PictureStore {

// The picture, decoded now unless it has been before. GUI thread only.
QPixmap pixmap(const QString &resource);

// The picture's size, read from its header alone.
QSize size(const QString &resource);

}  // namespace PictureStore
