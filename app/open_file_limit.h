#pragma once

// Raises the soft limit on open files to the hard limit, as desktop programs
// do at start: Qt's X11 shared-memory painting and the file dialog take
// descriptors of their own, and a parent's low soft limit (ulimit -n 20) would
// otherwise leave the program without. Where even the hard limit is low, Qt
// paints without shared memory: each shared image comes as a descriptor, and
// one that cannot be taken breaks the connection to the X server, or leaves a
// window unpainted for good. To be called before the application is made.
void fitOpenFileLimit();
