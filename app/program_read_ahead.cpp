#include "program_read_ahead.h"

#include "brought_fonts.h"

#include <fcntl.h>
#include <link.h>
#include <unistd.h>
#include <cstdint>

namespace {

// The executable's file offset of an address inside it, or -1.
off_t fileOffsetOf(const void *address)
{
    struct Search {
        std::uintptr_t address;
        off_t offset = -1;
    } search{reinterpret_cast<std::uintptr_t>(address)};
    // The first object listed is the executable itself.
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto &found = *static_cast<Search *>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD && found.address >= start && found.address < start + segment.p_filesz)
                    found.offset = off_t(segment.p_offset + (found.address - start));
            }
            return 1;
        },
        &search);
    return search.offset;
}

}  // namespace

void readProgramAhead()
{
    const off_t end = fileOffsetOf(broughtFontsResource());
    if (end <= 0)
        return;
    const int descriptor = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    posix_fadvise(descriptor, 0, end, POSIX_FADV_WILLNEED);
    close(descriptor);
}
