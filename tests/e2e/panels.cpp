#include "panels.h"

void clickOnScreen(const ProgramSession &program, QPoint screenPoint)
{
    program.moveToScreen(screenPoint);
    xdotool({"click", "1"});
}

void clickInWindow(const ProgramSession &program, const QString &window, QPoint windowPoint)
{
    clickOnScreen(program, windowGeometry(window).topLeft() + windowPoint);
}
