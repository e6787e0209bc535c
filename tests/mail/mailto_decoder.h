#pragma once

#include <QList>
#include <QString>
#include <utility>

// A mailto: address split up the plain way, independent of the program's
// encoder: split on the first '?', then on '&', then on the first '=', and
// every piece percent-decoded as UTF-8.
struct DecodedMailto {
    bool isMailto = false;
    QString recipient;
    QList<std::pair<QString, QString>> fields;  // in their order

    QStringList names() const;
    QString value(const QString &name) const;
    // The file the attach field names: a file: URL from the root read back
    // to the file's bytes (kept as the program keeps file names), any other
    // value as it is.
    QString attachedFile() const;
};

DecodedMailto decodeMailto(const QString &uri);
