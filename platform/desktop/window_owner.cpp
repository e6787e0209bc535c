#include "window_owner.h"

#include <QWidget>
#include <QWindow>

void giveOwner(QWidget &window, QWidget *owner)
{
    QWidget *ownerWindow = owner ? owner->window() : nullptr;
    if (ownerWindow) {
        ownerWindow->winId();
        window.winId();
        window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
        return;
    }
    // Qt names its leader for every dialog with no owner; a plain window it
    // leaves without one. Title and close button stay those of a dialog.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    window.winId();
    window.windowHandle()->setTransientParent(nullptr);
}
