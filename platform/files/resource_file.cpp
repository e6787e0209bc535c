/*
 * Maps a whole file read-only and hands the mapping to QResource, removing it again if
 * registration is refused.
 */
#include "resource_file.h"

#include "file_names.h"

#include <QResource>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

bool registerResourceFile(const QString &file)
{
    const int descriptor = openFileName(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat facts {};
    void *bytes = MAP_FAILED;
    // An empty file stops here, as mmap takes no zero length.
    if (fstat(descriptor, &facts) == 0 && facts.st_size > 0)
        bytes = mmap(nullptr, size_t(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping stays valid without its descriptor.
    close(descriptor);
    if (bytes == MAP_FAILED)
        return false;
    if (QResource::registerResource(static_cast<const uchar *>(bytes)))
        return true;
    munmap(bytes, size_t(facts.st_size));
    return false;
}
