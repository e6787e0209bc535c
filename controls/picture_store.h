#pragma once

#include <QPixmap>
#include <QSize>
#include <QStringList>

// The pictures compiled into the program, each decoded once and shared by
// every control that shows it. Pictures a window shows at once can start
// decoding on another core while the window is still being built.
namespace PictureStore {

// Starts decoding these pictures in the background; a picture already decoded
// or on its way is left as it is.
void preload(const QStringList &resources);

// The picture, decoded now unless a preload has it (then waits for that).
// GUI thread only.
QPixmap pixmap(const QString &resource);

// The picture's size, read from its header alone.
QSize size(const QString &resource);

}  // namespace PictureStore
