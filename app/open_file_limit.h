#pragma once

// Raises the soft limit on open files to the hard limit, as desktop programs
// do at start: Qt's X11 shared-memory painting and the file dialog take
// descriptors of their own, and a parent's low soft limit (ulimit -n 20) would
// otherwise leave the program without. Nothing changes where it cannot.
void raiseOpenFileLimit();
