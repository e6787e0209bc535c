/*
 * Takes a resource file through three steps, each reached only if the one before succeeded: read
 * whole, check, register with Qt. The bytes move from the read result into a process-wide list,
 * and Qt is pointed at that list's newest element. A failure at any step returns false.
 */
#include "resource_file.h"

#include "file_names.h"
#include "regular_file.h"
#include "resource_check.h"

#include <QByteArray>
#include <QResource>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

void reportUnused(const QString &file, const QString &reason)
{
    // The temporary byte arrays live until the whole call ends, so both constData() pointers stay
    // valid while fprintf reads them.
    std::fprintf(stderr, "Livorada: not using the resource file \"%s\". %s.\n",
                 shownFileName(file).toLocal8Bit().constData(), reason.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Qt reads the registered resources from these bytes until the program ends.
// A QByteArray moved keeps its bytes where they are, so the vector may grow.
std::vector<QByteArray> &keptFiles()
{
    // Never deleted, so no static destructor frees the bytes while Qt may still read them at exit.
    static auto *kept = new std::vector<QByteArray>;
    return *kept;
}

}  // namespace

bool registerResourceFile(const QString &file)
{
    FileBytes read = readRegularFile(file, LargestResourceFile, QStringLiteral("a resource file"));
    if (!read.read) {
        if (read.error != ENOENT)
            reportUnused(file, read.reason);
        return false;
    }
    if (const std::optional<QString> flaw = resourceDataFlaw(read.bytes, LargestResourceFile)) {
        reportUnused(file, *flaw);
        return false;
    }
    // Stored before registering, since Qt keeps the pointer rather than a copy.
    keptFiles().push_back(std::move(read.bytes));
    if (QResource::registerResource(reinterpret_cast<const uchar *>(keptFiles().back().constData())))
        return true;
    // Qt refused these bytes, so nothing points at them and they can be freed.
    keptFiles().pop_back();
    reportUnused(file, QStringLiteral("This Qt does not take it, perhaps packed in a way it cannot unpack"));
    return false;
}
