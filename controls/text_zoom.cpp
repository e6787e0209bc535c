#include "text_zoom.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace {

// A quarter of the layout's size a step: eight steps up to three times it.
constexpr int StepsPerSize = 4;
constexpr int MostSteps = 2 * StepsPerSize;

// Ctrl alone, or with Shift (plus is Shift+equals on many keyboards) or on the keypad.
bool withCtrlOnly(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ControlModifier)
           && !(modifiers & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier));
}

}  // namespace

bool TextZoom::key(QWidget &area, const QKeyEvent &event)
{
    if (!withCtrlOnly(event.modifiers()))
        return false;
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        go(area, 1);
        return true;
    case Qt::Key_Minus:
        go(area, -1);
        return true;
    case Qt::Key_0:
        go(area, -level_);
        return true;
    default:
        return false;
    }
}

bool TextZoom::wheel(QWidget &area, const QWheelEvent &event)
{
    if (!withCtrlOnly(event.modifiers()))
        return false;
    const int delta = event.angleDelta().y();
    if (delta != 0)
        go(area, delta > 0 ? 1 : -1);
    return true;
}

void TextZoom::go(QWidget &area, int steps)
{
    QFont font = area.font();
    if (layoutSize_ == 0)
        layoutSize_ = font.pixelSize();
    if (layoutSize_ <= 0)
        return;
    const int level = std::clamp(level_ + steps, 0, MostSteps);
    if (level == level_)
        return;
    level_ = level;
    font.setPixelSize(layoutSize_ + layoutSize_ * level_ / StepsPerSize);
    area.setFont(font);
}
