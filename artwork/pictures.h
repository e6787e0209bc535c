#pragma once

#include <QColor>
#include <QImage>

// Every picture of the program. Each is drawn at `scale` device pixels to
// each of its own pixels: 1 for the bitmap of the size its window expects,
// 2 for its twice-as-sharp variant; the drawing is the same, only finer.

enum class IconState { Rest, Lit };

// The main window.
QImage drawBackground(int scale);
QImage drawMenuBar(const QColor &base, int scale);
QImage drawExitIcon(IconState state, int scale);
QImage drawHistoryIcon(IconState state, int scale);
QImage drawContactsIcon(IconState state, int scale);
QImage drawAimsPoster(int scale);
QImage drawFormBackdrop(int scale);
QImage drawPhoto(int scale);

// The buttons' glyphs.
QImage drawAttachGlyph(int scale);
QImage drawMailGlyph(int scale);
QImage drawSiteGlyph(int scale);

// The secondary windows.
QImage drawSenderBackdrop(int scale);
QImage drawHistoryBackdrop(int scale);
QImage drawHistoryPicture(int scale);

// The program's icon of s by s pixels, and the secondary windows' icons.
QImage drawAppIcon(int s);
QImage drawHistoryWindowIcon();
QImage drawSenderWindowIcon();
