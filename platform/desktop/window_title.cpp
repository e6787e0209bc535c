#include "window_title.h"

#include <QStringDecoder>

QString titleFromNetWmName(const QByteArray &value)
{
    return firstCodePoints(QString::fromUtf8(value), windowTitleLength);
}

QString titleFromWmName(const QByteArray &value, bool truncated)
{
    // A stateful decoder keeps an unfinished last character pending instead of
    // calling it an error; a complete value must not end in one.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        truncated ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(value);
    const QString title = utf8.hasError() ? QString::fromLatin1(value) : decoded;
    return firstCodePoints(title, windowTitleLength);
}

QString firstCodePoints(const QString &text, int count)
{
    qsizetype end = 0;
    for (int seen = 0; seen < count && end < text.size(); ++seen) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size()
                          && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}
