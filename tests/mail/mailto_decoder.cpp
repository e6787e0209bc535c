/*
 * Splits a mailto: address at its separators first and percent-decodes the pieces afterwards, so
 * an encoded %26 or %3D inside a value is never taken for a separator. The lookups then search the
 * resulting field list from the front.
 */
#include "mailto_decoder.h"

#include "file_names.h"

#include <QByteArray>
#include <QStringList>

namespace {

QString decoded(const QString &piece)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(piece.toLatin1()));
}

}  // namespace

QStringList DecodedMailto::names() const
{
    QStringList names;
    for (const auto &field : fields)
        names << field.first;
    return names;
}

QString DecodedMailto::value(const QString &name) const
{
    for (const auto &field : fields) {
        if (field.first == name)
            return field.second;
    }
    // A missing field and one without a value both give an empty string; names() tells them apart.
    return {};
}

QString DecodedMailto::attachedFile() const
{
    const QString attach = value(QStringLiteral("attach"));
    const QString fileScheme = QStringLiteral("file://");
    if (!attach.startsWith(fileScheme + u'/'))
        return attach;
    return fileNameFromBytes(QByteArray::fromPercentEncoding(attach.mid(fileScheme.size()).toLatin1()));
}

DecodedMailto decodeMailto(const QString &uri)
{
    DecodedMailto result;
    const QString scheme = QStringLiteral("mailto:");
    if (!uri.startsWith(scheme))
        return result;
    result.isMailto = true;
    const QString rest = uri.mid(scheme.size());
    const qsizetype question = rest.indexOf(u'?');
    result.recipient = decoded(rest.left(question));
    if (question < 0)
        return result;
    for (const QString &pair : rest.mid(question + 1).split(u'&')) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            result.fields.append({decoded(pair), QString()});
        else
            result.fields.append({decoded(pair.left(equals)), decoded(pair.mid(equals + 1))});
    }
    return result;
}
