#pragma once

#include <QIcon>

// The program's icon at every size the artwork provides.
QIcon programIcon();
