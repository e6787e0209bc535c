#include "panels.h"

#include "windows.h"

void clickOnScreen(const ProgramSession &program, QPoint screenPoint)
{
    program.moveToScreen(screenPoint);
    xdotool({"click", "1"});
}

void clickInWindow(const ProgramSession &program, const QString &window, QPoint windowPoint)
{
    const QPoint at = windowGeometry(window).topLeft() + windowPoint;
    program.moveToScreen(at);
    // A nested desktop gives its X server the pointer in the window it shows
    // under it, which a window just shown may not be yet: a hand would have
    // moved on a little by the time the reader sees the window.
    if (windows::underWeston()) {
        waitUntil([&] {
            if (windowUnderPointer() == window)
                return true;
            program.moveToScreen(at + QPoint(1, 1));
            program.moveToScreen(at);
            return windowUnderPointer() == window;
        });
    }
    xdotool({"click", "1"});
}
