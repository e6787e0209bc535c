#include "program_icon.h"

QIcon programIcon()
{
    // Every window carries its icon in each size, converted and sent to the X
    // server when the window is made; window managers draw 16 to 64 pixels.
    // The larger sizes (128, 256) are for menus and launchers, which take them
    // from the icon theme the program installs.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/assets/icons/livorada_%1.png").arg(size), QSize(size, size));
    return icon;
}
