#include "regular_file.h"

#include "file_names.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file of this kind is not read; nothing for a regular file.
std::optional<QString> refusedKind(mode_t mode, const QString &expected)
{
    if (S_ISREG(mode))
        return std::nullopt;
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return QStringLiteral("It is a named pipe, not %1").arg(expected);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("It is a device, not %1").arg(expected);
    if (S_ISSOCK(mode))
        return QStringLiteral("It is a socket, not %1").arg(expected);
    return QStringLiteral("It is not %1").arg(expected);
}

QString tooLarge(qint64 largest)
{
    return QStringLiteral("It is larger than %1 MiB, too large to show").arg(double(largest) / (1024 * 1024));
}

class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Reads to the end of the file but never more than `most` bytes; the size
// the file gave is only where the buffer starts. 0 or the error number.
int readAtMost(int descriptor, qint64 sizeGiven, qint64 most, QByteArray &bytes)
{
    constexpr qint64 Step = 64 * 1024;
    bytes.resize(std::min(std::max(sizeGiven + 1, Step), most));
    qint64 filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled == most)
                break;
            bytes.resize(std::min(2 * filled, most));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return 0;
}

FileBytes refused(const QString &reason)
{
    FileBytes result;
    result.reason = reason;
    return result;
}

FileBytes failed(int error)
{
    FileBytes result = refused(systemReason(error));
    result.error = error;
    return result;
}

}  // namespace

FileBytes readRegularFile(const QString &path, qint64 largest, const QString &expected)
{
    // Looked at before it is opened: opening a device may by itself set it
    // working (a tape, a watchdog), and a pipe would wait for a writer. A
    // descriptor of the name alone opens nothing. The name is the kept one:
    // the program folder's may be in any bytes, and longer than one call takes.
    struct stat info {};
    {
        const OpenFile name(openFileName(path, O_PATH));
        if (name.descriptor() < 0 || ::fstat(name.descriptor(), &info) != 0)
            return failed(errno);
    }
    if (const std::optional<QString> reason = refusedKind(info.st_mode, expected))
        return refused(*reason);

    // Without blocking, as the name may have been pointed at a pipe meanwhile;
    // what counts is the file actually opened.
    const OpenFile file(openFileName(path, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (file.descriptor() < 0)
        return failed(errno);
    if (::fstat(file.descriptor(), &info) != 0)
        return failed(errno);
    if (const std::optional<QString> reason = refusedKind(info.st_mode, expected))
        return refused(*reason);
    if (info.st_size > largest)
        return refused(tooLarge(largest));

    FileBytes result;
    if (const int error = readAtMost(file.descriptor(), info.st_size, largest + 1, result.bytes))
        return failed(error);
    if (result.bytes.size() > largest)
        return refused(tooLarge(largest));
    result.read = true;
    return result;
}
