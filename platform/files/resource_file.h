#pragma once

#include <QString>

// Makes the resources of a file made by rcc --binary available under ":/",
// mapped for the rest of the run as a compiled-in resource is: only the pages
// of what is read come from the disk. Opened by its kept name (file_names.h),
// so a folder of any name or depth serves. False where the file cannot be
// opened, mapped or read as resources.
bool registerResourceFile(const QString &file);
