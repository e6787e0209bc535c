#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The program's pictures, from its resources. A large one is painted from its
// bytes (the resource's own where stored raw, else unpacked for the image),
// or decoded ahead where prepare() was asked for it; any other is decoded
// once, when a control first shows it, and shared by every control that
// shows it. A picture NAME.bmp may have a twice-as-large variant NAME@2x.bmp
// (see double_size_pictures.h), drawn for screens of a device pixel ratio of
// 2 or more; it is read only when shown there.
namespace PictureStore {

// The picture for a screen of the given device pixel ratio, decoded now
// unless it has been before: at a ratio of 2 or more its @2x variant where
// there is one, with a device pixel ratio of 2, else the picture itself.
// GUI thread only.
QPixmap pixmap(const QString &resource, qreal devicePixelRatio = 1);

// Starts decoding those of the pictures that are large on another core, for
// the first paint of the window that shows them (at a ratio of 1, or for
// their sizes); image() and size() wait for it where it is still under way.
// Once, before any other call, on the GUI thread (no application object is
// needed).
void prepare(const QStringList &resources);

// The same picture as an image for painting. A large one prepared is the
// decoded picture, handed over (nothing is kept). Another large one whose
// bitmap's rows lie top-down, as the program's do, is over its bytes: the
// resource's own where it is stored raw, else its unpacked copy, which the
// image owns; nothing is kept. Any other is the decoded pixmap's. GUI thread
// only.
QImage image(const QString &resource, qreal devicePixelRatio = 1);

// The picture's size in the window's pixels, read from its header alone.
QSize size(const QString &resource);

// The resource of the picture's @2x variant (which may not exist).
QString doubleSizeVariant(const QString &resource);

}  // namespace PictureStore
