#include "double_size_pictures.h"

#include "file_names.h"

#include <QCoreApplication>
#include <QResource>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString &chosenFile()
{
    static QString file;
    return file;
}

QString fileToOpen()
{
    return chosenFile().isEmpty()
        ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(DoubleSizePictures::FileName)
        : chosenFile();
}

// Mapped for the rest of the run, as a compiled-in resource is: the pictures
// are read from the mapping, and only the pages of those shown. Opened by its
// kept name, so a folder of any name or depth serves.
bool registerFile(const QString &file)
{
    const int descriptor = openFileName(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat facts {};
    void *bytes = MAP_FAILED;
    if (fstat(descriptor, &facts) == 0 && facts.st_size > 0)
        bytes = mmap(nullptr, size_t(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (bytes == MAP_FAILED)
        return false;
    if (QResource::registerResource(static_cast<const uchar *>(bytes)))
        return true;
    munmap(bytes, size_t(facts.st_size));
    return false;
}

}  // namespace

namespace DoubleSizePictures {

void setFile(const QString &file)
{
    chosenFile() = file;
}

bool has(const QString &variant)
{
    // Without the file, a screen at 200 % shows the 100 % pictures.
    [[maybe_unused]] static const bool registered = registerFile(fileToOpen());
    return QResource(variant).isValid();
}

}  // namespace DoubleSizePictures
