#pragma once

#include <QString>

class DesktopServices;

// True when another copy of this program already has its application window
// up, bearing our title: another program's window of that title (a file
// manager's showing a folder so named) is none. A title that is not there (a
// program file named ".x") names no running copy.
bool InstanceCheck(DesktopServices &services, const QString &applicationTitle);
