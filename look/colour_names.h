#pragma once

#include <QColor>

// The colour names the brochure's layout uses, each with the value the
// window's art is drawn in (not Qt's own Qt::green or Qt::gray).
namespace Colour {
inline constexpr QRgb Black = 0x000000;
inline constexpr QRgb Green = 0x008000;
inline constexpr QRgb Olive = 0x808000;
inline constexpr QRgb Purple = 0x800080;
inline constexpr QRgb Teal = 0x008080;
inline constexpr QRgb Navy = 0x000080;
inline constexpr QRgb Grey = 0x808080;
inline constexpr QRgb Aqua = 0x00FFFF;
inline constexpr QRgb Blue = 0x0000FF;
inline constexpr QRgb Yellow = 0xFFFF00;
inline constexpr QRgb Red = 0xFF0000;
inline constexpr QRgb White = 0xFFFFFF;
}  // namespace Colour
