#include "spare_descriptors.h"

#include <fcntl.h>
#include <unistd.h>
#include <vector>

bool hasSpareDescriptors(int wanted)
{
    // Taken and given back at once: the only exact count there is.
    std::vector<int> taken;
    taken.reserve(std::size_t(wanted));
    for (int i = 0; i < wanted; ++i) {
        const int descriptor = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0)
            break;
        taken.push_back(descriptor);
    }
    const bool enough = int(taken.size()) == wanted;
    for (const int descriptor : taken)
        ::close(descriptor);
    return enough;
}
