#pragma once

// Qt's raster painting hands the parts of a large image operation to Qt's
// global thread pool and waits for them: a pool whose thread could not be
// made never answers, and the window freezes at its next paint. Where threads
// are scarce (see WorkBeside), the pool's one thread is made here, first,
// while there is room, and kept for the program's life; every part then
// queues for it. False when even that thread cannot be made. Before the
// application object, on the main thread.
bool readyPaintingPool();
