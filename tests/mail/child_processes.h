#pragma once

#include <QList>

// The process ids of this process's children, zombies included.
QList<qint64> childProcesses();

// A process's state letter from /proc ('R', 'S', 'Z', ...), or 0 once it is
// gone: ended and reaped.
char processState(qint64 pid);
