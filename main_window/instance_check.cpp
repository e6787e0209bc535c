/*
 * Searches the desktop's top-level windows for another running copy, stopping at the first match.
 */
#include "instance_check.h"

#include "desktop_services.h"

bool InstanceCheck(DesktopServices &services, const QString &applicationTitle)
{
    if (applicationTitle.isEmpty())
        return false;
    for (const TopLevelWindow &window : services.topLevelWindows()) {
        // Our own window may bear this title too and would otherwise pass for another copy.
        if (window.isOwn || window.hasOwner)
            continue;
        if (window.isProgramWindow && window.title == applicationTitle)
            return true;
    }
    return false;
}
