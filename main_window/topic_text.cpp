#include "topic_text.h"

#include "file_names.h"

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar::ByteOrderMark))
            text.remove(0, 1);
        return text;
    }
    QStringDecoder windows1251("windows-1251");
    return windows1251.decode(bytes);
}

// Unicode's control characters, C0 and C1.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

// A NUL or another control character would show as nothing or as an empty
// box, depending on the font; the replacement character marks it the same
// way everywhere and keeps it from hiding what follows. Tabs stay.
QString markControls(QString text)
{
    for (QChar &c : text) {
        if (isControl(c.unicode()) && c != u'\t' && c != u'\r' && c != u'\n')
            c = QChar::ReplacementCharacter;
    }
    return text;
}

}  // namespace

QStringList topicTextLines(const QByteArray &bytes)
{
    const QString text = markControls(decode(bytes));
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

TopicText readTopicText(const QString &path)
{
    TopicText result;
    const auto fail = [&](int error) {
        result.failure = QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(shownFileName(path), QString::fromLocal8Bit(std::strerror(error)));
        return result;
    };
    // Opened by its kept name: the program folder's name may be in any bytes,
    // and longer than one call allows.
    const int descriptor = openFileName(path, O_RDONLY);
    if (descriptor < 0)
        return fail(errno);
    QFile file;
    file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // A folder opens like a file here; it is no text.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode))
        return fail(EISDIR);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.failure = QStringLiteral("Cannot open file \"%1\". %2").arg(shownFileName(path), file.errorString());
        return result;
    }
    result.read = true;
    result.lines = topicTextLines(bytes);
    return result;
}
