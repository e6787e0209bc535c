#include "work_beside.h"

#include <sys/resource.h>
#include <unistd.h>

#include <thread>

namespace {

// Below this much address space a process of the program's size has no room
// for the stacks and memory pools of its threads: Qt's own and the program's
// threads together reserve several times the program's own size.
constexpr rlim_t RoomyAddressSpace = rlim_t(1) << 30;

bool threadCanBeMade()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error &) {
        return false;
    }
}

// Below this many processes (threads count as such) a user's other
// programs may take the rest at any time; root is not held to the limit.
constexpr rlim_t RoomyProcessCount = 4096;

bool belowLimit(int resource, rlim_t roomy)
{
    rlimit limit{};
    return getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < roomy;
}

}  // namespace

bool WorkBeside::threadsScarce()
{
    static const bool scarce = belowLimit(RLIMIT_AS, RoomyAddressSpace)
                               || (getuid() != 0 && belowLimit(RLIMIT_NPROC, RoomyProcessCount)) || !threadCanBeMade();
    return scarce;
}
