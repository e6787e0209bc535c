#include "program_file.h"

#include "file_names.h"

#include <QByteArray>
#include <cerrno>
#include <errno.h>
#include <cstdlib>
#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A symbolic link's target, read from a descriptor of the link itself.
QByteArray readLink(int directory, const char *name)
{
    for (qsizetype size = 256;; size *= 2) {
        QByteArray target(size, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(directory, name, target.data(), size_t(size));
        if (length < 0)
            return {};
        // readlinkat cuts a long target without an error, so a completely filled buffer may hold
        // only part of it and is doubled.
        if (length < size)
            return target.left(length);
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    // An inode number is unique only within its device, so both must agree.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The path the program was started by, made absolute and with links
// resolved, if it leads to the running file.
QByteArray startedPath(const char *started, const char *runningFile)
{
    struct stat running {};
    if (!started || !*started || ::stat(runningFile, &running) != 0)
        return {};
    QByteArray path(started);
    if (!path.startsWith('/')) {
        char *folder = ::getcwd(nullptr, 0);  // glibc finds folders beyond PATH_MAX too
        if (!folder)
            return {};
        path = QByteArray(folder) + '/' + path;
        std::free(folder);
    }
    for (int hops = 0; hops < 40; ++hops) {
        const int file = openFileName(fileNameFromBytes(path), O_PATH | O_NOFOLLOW);
        struct stat status {};
        const bool known = file >= 0 && ::fstat(file, &status) == 0;
        if (!known) {
            if (file >= 0)
                ::close(file);
            return {};
        }
        if (!S_ISLNK(status.st_mode)) {
            ::close(file);
            return sameFile(status, running) ? path : QByteArray();
        }
        const QByteArray target = readLink(file, "");
        ::close(file);
        if (target.isEmpty())
            return {};
        path = target.startsWith('/') ? target : path.left(path.lastIndexOf('/') + 1) + target;
    }
    return {};
}

// The program's path as the dynamic loader was given it, when the loader was
// started itself with the program as its argument (how a folder on a stick
// without execute bits starts it): the kernel then ran the loader as the
// program, which has no loader of its own (no AT_BASE), and /proc/self/exe
// names the loader; the loader hands the program the path it was given as
// its first argument.
const char *programGivenToLoader()
{
    return getauxval(AT_BASE) == 0 ? program_invocation_name : nullptr;
}

}  // namespace

QString programFilePath()
{
    if (const char *given = programGivenToLoader())
        return fileNameFromBytes(startedPath(given, given));
    QByteArray path = readLink(AT_FDCWD, "/proc/self/exe");
    if (path.isEmpty())
        path = startedPath(reinterpret_cast<const char *>(getauxval(AT_EXECFN)), "/proc/self/exe");
    return fileNameFromBytes(path);
}
