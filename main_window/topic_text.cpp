#include "topic_text.h"

#include "file_names.h"
#include "regular_file.h"
#include "windows_1251.h"

#include <QStringDecoder>
#include <optional>

namespace {

// A file that opens with a UTF-16 byte order mark (what Windows editors save
// as "Unicode"), in either byte order.
std::optional<QStringDecoder::Encoding> utf16Of(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

QString decode(const QByteArray &bytes)
{
    if (const auto utf16 = utf16Of(bytes)) {
        QStringDecoder decoder(*utf16, QStringDecoder::Flag::Stateless);
        return decoder.decode(QByteArrayView(bytes).sliced(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    text = QString();  // not to hold two texts at once
    return fromWindows1251(bytes);
}

// Unicode's control characters, C0 and C1.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// The decoded text's line ends as LF and its control characters marked, in
// its own memory: neither makes it longer.
QString cleaned(QString text)
{
    QChar *out = text.data();
    for (const QChar *in = out, *end = text.constEnd(); in != end;) {
        const char16_t c = (in++)->unicode();
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && in != end && *in == u'\n')
                ++in;
            *out++ = u'\n';
        } else if (isControl(c) && c != u'\t') {
            // A NUL or another control character would show as nothing or as
            // an empty box, depending on the font; the replacement character
            // marks it the same way everywhere and keeps it from hiding what
            // follows.
            *out++ = QChar::ReplacementCharacter;
        } else {
            *out++ = c;
        }
    }
    text.truncate(out - text.constData());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

}  // namespace

QString topicTextContent(const QByteArray &bytes)
{
    return cleaned(decode(bytes));
}

TopicText readTopicText(const QString &path)
{
    TopicText result;
    FileBytes file = readRegularFile(path, LargestTopicText, QStringLiteral("a text file"));
    if (!file.read) {
        result.failure = QStringLiteral("Cannot open file \"%1\". %2").arg(shownFileName(path), file.reason);
        return result;
    }
    result.read = true;
    // The file's bytes go before the text is cleaned, so that the largest
    // text holds at most its bytes and one text's worth at once.
    QString decoded = decode(file.bytes);
    file.bytes = QByteArray();
    result.text = cleaned(std::move(decoded));
    return result;
}
