#pragma once

#include "desktop_services.h"

// How a failure is reported to the reader: the beep, then the error box.
inline void failureBox(DesktopServices &services, const QString &text)
{
    services.beep();
    services.errorBox(text);
}
