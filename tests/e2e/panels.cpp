/*
 * Turns window points into screen points and sends the real pointer there for a left click.
 */
#include "panels.h"

void clickOnScreen(const ProgramSession &, QPoint screenPoint)
{
    movePointerForClick(screenPoint);
    xdotool({"click", "1"});
}

void clickInWindow(const ProgramSession &program, const QString &window, QPoint windowPoint)
{
    clickOnScreen(program, windowGeometry(window).topLeft() + windowPoint);
}
