#pragma once

#include <QRect>

class QPainter;

// The mark of the keyboard focus on the brochure's pictures and buttons: a
// navy line with a yellow one inside it, seen on the light frame, the dark
// band and the white panels alike. It is drawn only while a control has the
// focus, so a window worked with the mouse alone never shows it.
void drawFocusFrame(QPainter &painter, const QRect &around);
