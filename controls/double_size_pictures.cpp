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

// Mapped for the rest of the run, as a compiled-in resource is: the pictures
// are read from the mapping, and only the pages of those shown.
void registerFile(const QString &file)
{
    const int descriptor = openFileName(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat facts {};
    void *bytes = MAP_FAILED;
    if (fstat(descriptor, &facts) == 0 && facts.st_size > 0)
        bytes = mmap(nullptr, size_t(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (bytes == MAP_FAILED)
        return;
    if (!QResource::registerResource(static_cast<const uchar *>(bytes)))
        munmap(bytes, size_t(facts.st_size));
}

}  // namespace

namespace DoubleSizePictures {

void setFile(const QString &file)
{
    chosenFile() = file;
}

bool has(const QString &variant)
{
    static const bool opened = [] {
        const QString file = chosenFile().isEmpty()
            ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(FileName)
            : chosenFile();
        registerFile(file);
        return true;
    }();
    Q_UNUSED(opened);
    return QResource(variant).isValid();
}

}  // namespace DoubleSizePictures
