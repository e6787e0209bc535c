#include "mailto_uri.h"

#include "file_names.h"

#include <QByteArray>
#include <algorithm>
#include <unistd.h>

namespace {

QString encoded(const QString &field, const QByteArray &keep = {})
{
    // toPercentEncoding leaves exactly the unreserved characters as they are.
    return QString::fromLatin1(field.toUtf8().toPercentEncoding(keep));
}

}  // namespace

QString mailtoUri(const MailtoMessage &message)
{
    QString uri = QStringLiteral("mailto:") + encoded(message.recipient, "@")
                  + QStringLiteral("?subject=") + encoded(message.subject)
                  + QStringLiteral("&body=") + encoded(message.body);
    if (message.attachment)
        uri += QStringLiteral("&attach=") + encoded(attachmentUrl(*message.attachment));
    return uri;
}

QString attachmentUrl(const QString &path)
{
    if (!path.startsWith(u'/'))
        return path;
    // The name's own bytes, so that one not in UTF-8 reaches the file too.
    return QStringLiteral("file://") + QString::fromLatin1(fileNameBytes(path).toPercentEncoding("/"));
}

bool canHandOver(const MailtoMessage &message)
{
    // The address is ASCII throughout, so its length is its size in bytes.
    static const qsizetype longestArgument = 32 * sysconf(_SC_PAGESIZE) - 1;
    return mailtoUri(message).size() <= longestArgument;
}

std::optional<QString> attachmentFor(const QString &storedPath)
{
    // Trimming both ends leaves nothing exactly when nothing but blanks and
    // control characters (up to U+0020) is there.
    const bool nothingLeft = std::all_of(storedPath.cbegin(), storedPath.cend(),
                                         [](QChar c) { return c.unicode() <= 0x20; });
    if (nothingLeft)
        return std::nullopt;
    return storedPath;
}

MailtoMessage mailtoMessageFor(const MailMessage &message)
{
    return {message.recipient, message.subject, message.body, attachmentFor(message.attachmentPath)};
}
