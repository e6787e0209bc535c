/*
 * Turns file names between the system's bytes and the program's text, and opens files by such
 * text. fileNameFromBytes steps through the bytes by utf8CharacterLength and gives each byte that
 * starts no UTF-8 character a code unit of its own; fileNameBytes turns such units back into
 * bytes. shownFileName and openFileName both start from fileNameBytes, the one to pick a decoding
 * for display, the other to get the path for the system.
 */
#include "file_names.h"

#include "windows_1251.h"

#include <QStringList>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char16_t KeptByteBase = 0xDC00;  // a kept byte b is U+DC00 + b, b >= 0x80

// The length of the UTF-8 character at bytes[i], or 0 if none starts there.
int utf8CharacterLength(const QByteArray &bytes, qsizetype i)
{
    // Reads 0 past the end, which no continuation range admits, so a character cut short gives 0.
    const auto byte = [&](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : 0u; };
    const uint lead = byte(i);
    if (lead < 0x80)
        return 1;
    const auto follows = [&](qsizetype k, uint low = 0x80, uint high = 0xBF) {
        return byte(k) >= low && byte(k) <= high;
    };
    // C0 and C1 could begin only overlong forms, so they are left out.
    if (lead >= 0xC2 && lead <= 0xDF)
        return follows(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // No overlong forms and no surrogates.
        const uint low = lead == 0xE0 ? 0xA0 : 0x80;
        const uint high = lead == 0xED ? 0x9F : 0xBF;
        return follows(i + 1, low, high) && follows(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uint low = lead == 0xF0 ? 0x90 : 0x80;
        // F4 8F is the highest start allowed, as characters end at U+10FFFF.
        const uint high = lead == 0xF4 ? 0x8F : 0xBF;
        return follows(i + 1, low, high) && follows(i + 2) && follows(i + 3) ? 4 : 0;
    }
    return 0;
}

bool isKeptByte(QChar c)
{
    return c.unicode() >= KeptByteBase + 0x80 && c.unicode() <= KeptByteBase + 0xFF;
}

bool isUtf8(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8CharacterLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

// A path beyond PATH_MAX: each call opens as many whole folders as fit.
int openLongPath(const QByteArray &path, int flags)
{
    int folder = AT_FDCWD;
    qsizetype start = 0;
    while (path.size() - start >= PATH_MAX) {
        // A part holds at most PATH_MAX - 1 bytes, its slash included, which leaves room for the
        // closing null; at least one byte always remains for the last openat.
        const qsizetype cut = path.lastIndexOf('/', start + PATH_MAX - 2);
        if (cut <= start) {
            if (folder != AT_FDCWD)
                ::close(folder);
            errno = ENAMETOOLONG;
            return -1;
        }
        const QByteArray part = path.mid(start, cut - start + 1);
        const int next = ::openat(folder, part.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        // Saved because close may overwrite errno.
        const int failure = errno;
        if (folder != AT_FDCWD)
            ::close(folder);
        if (next < 0) {
            errno = failure;
            return -1;
        }
        folder = next;
        start = cut + 1;
    }
    const int file = ::openat(folder, path.mid(start).constData(), flags | O_CLOEXEC);
    const int failure = errno;
    if (folder != AT_FDCWD)
        ::close(folder);
    errno = failure;
    return file;
}

}  // namespace

QString fileNameFromBytes(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8CharacterLength(bytes, i);
        if (length == 0) {
            // Only this byte is passed over, and the next is tried afresh: C8 41 gives U+DCC8,
            // then "A".
            name += QChar(char16_t(KeptByteBase + uchar(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        bytes += QStringView(name).mid(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name[i]))
            continue;
        flushRun(i);
        bytes += char(name[i].unicode() - KeptByteBase);
        runStart = i + 1;
    }
    // The text after the last kept byte, or the whole name if it has none.
    flushRun(name.size());
    return bytes;
}

QString shownFileName(const QString &name)
{
    QStringList parts;
    // Judged part by part, so one Windows-1251 folder leaves the UTF-8 parts as they are. Empty
    // parts stay, and with them a leading slash.
    for (const QString &part : name.split(u'/')) {
        const QByteArray bytes = fileNameBytes(part);
        parts << (isUtf8(bytes) ? QString::fromUtf8(bytes) : fromWindows1251(bytes));
    }
    return parts.join(u'/');
}

int openFileName(const QString &name, int flags)
{
    const QByteArray path = fileNameBytes(name);
    // PATH_MAX counts the closing null. No mode is passed, so flags must not ask for a file to be
    // created.
    if (path.size() < PATH_MAX)
        return ::open(path.constData(), flags | O_CLOEXEC);
    return openLongPath(path, flags);
}
