/*
 * Builds the font from the shared family name and a point size.
 */
#include "window_font.h"

namespace {

constexpr int WindowFontPointSize = 8;

}  // namespace

QFont windowFont()
{
    QFont font(QString::fromLatin1(WindowFontFamily));
    font.setPointSize(WindowFontPointSize);
    return font;
}
