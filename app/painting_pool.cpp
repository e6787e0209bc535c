#include "painting_pool.h"

#include "work_beside.h"

#include <QSemaphore>
#include <QThreadPool>

#include <malloc.h>

namespace {

// The stack of a pool thread, which only blends and converts rows.
constexpr uint PoolStackBytes = 512 * 1024;
// Long enough for a thread start on a machine under load.
constexpr int StartWaitMs = 10000;

}  // namespace

bool readyPaintingPool()
{
    if (!WorkBeside::threadsScarce())
        return true;
    // Each thread's own memory pool reserves 64 MiB of address space; with
    // few threads one pool serves them all.
    mallopt(M_ARENA_MAX, 1);
    QThreadPool &pool = *QThreadPool::globalInstance();
    pool.setMaxThreadCount(1);
    pool.setExpiryTimeout(-1);
    pool.setStackSize(PoolStackBytes);
    QSemaphore started;
    pool.start([&started] { started.release(); });
    return started.tryAcquire(1, StartWaitMs);
}
