/*
 * Finds the running executable's path, first from the kernel's link in /proc and, if that cannot
 * be read, by following the path the program was started by.
 */
#include "program_file.h"

#include "file_names.h"

#include <QByteArray>
#include <cerrno>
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
QByteArray startedPath()
{
    struct stat running {};
    const auto *started = reinterpret_cast<const char *>(getauxval(AT_EXECFN));
    if (!started || ::stat("/proc/self/exe", &running) != 0)
        return {};
    QByteArray path(started);
    if (!path.startsWith('/')) {
        char *folder = ::getcwd(nullptr, 0);  // glibc finds folders beyond PATH_MAX too
        if (!folder)
            return {};
        path = QByteArray(folder) + '/' + path;
        std::free(folder);
    }
    // The limit ends a circle of links, which then counts as not found.
    for (int hops = 0; hops < 40; ++hops) {
        // O_PATH with O_NOFOLLOW opens a link itself, so its status and its target come from the
        // same object.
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
        // A relative target starts from the link's folder: /usr/bin/a pointing to ../lib/b becomes
        // /usr/bin/../lib/b.
        path = target.startsWith('/') ? target : path.left(path.lastIndexOf('/') + 1) + target;
    }
    return {};
}

}  // namespace

QString programFilePath()
{
    QByteArray path = readLink(AT_FDCWD, "/proc/self/exe");
    if (path.isEmpty())
        path = startedPath();
    return fileNameFromBytes(path);
}
