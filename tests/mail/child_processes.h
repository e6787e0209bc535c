#pragma once

#include <QList>

// The process ids of this process's children, zombies included.
QList<qint64> childProcesses();

// A process's state letter from /proc ('R', 'S', 'Z', ...), or 0 once it is
// gone: ended and reaped.
char processState(qint64 pid);

// Whether the child is gone, ended and reaped. The program's process object
// for it goes once its end is handled; it goes now too, as the program's own
// event loop would see to, or it would outlive the test.
bool reaped(qint64 pid);
