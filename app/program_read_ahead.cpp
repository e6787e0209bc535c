/*
 * Asks the kernel to load the executable's mapped part into the page cache early, so that later
 * page faults find it there.
 */
#include "program_read_ahead.h"

#include <fcntl.h>
#include <link.h>
#include <unistd.h>

namespace {

// Where the executable's loaded segments end in its file.
off_t loadedPartEnd()
{
    off_t end = 0;
    // The first object listed is the executable itself.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto &last = *static_cast<off_t *>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                // Takes the furthest end: a segment at offset 4096 with 1000 bytes in the file
                // ends at 5096.
                if (segment.p_type == PT_LOAD && off_t(segment.p_offset + segment.p_filesz) > last)
                    last = off_t(segment.p_offset + segment.p_filesz);
            }
            // A non-zero result stops the walk before the shared libraries.
            return 1;
        },
        &end);
    return end;
}

}  // namespace

void readProgramAhead()
{
    const off_t end = loadedPartEnd();
    if (end <= 0)
        return;
    const int descriptor = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    // This is only advice, so its result is ignored, and the descriptor need not stay open for the
    // reading.
    posix_fadvise(descriptor, 0, end, POSIX_FADV_WILLNEED);
    close(descriptor);
}
