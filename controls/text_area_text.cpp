#include "text_area_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <vector>

namespace {

// The mark a paragraph carries when it goes on with the line before it.
constexpr int ContinuedLine = 1;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Where the piece of a line that starts at `start` ends, the most it may
// hold taking it to `limit`: after the last blank in its second half, as a
// wrapped line would break there; else at the limit, though not inside a
// character written as two code units nor before a combining mark. Either
// way a piece holds more than half the most, so a text of n characters
// breaks into at most n / (LongestParagraph / 2) pieces more.
const QChar *pieceEnd(const QChar *start, const QChar *limit)
{
    const QChar *const half = start + LongestParagraph / 2;
    for (const QChar *end = limit; end > half; --end) {
        if (isBlank(end[-1]))
            return end;
    }
    const QChar *end = limit;
    while (end > half && (end->isLowSurrogate() || end->isMark()))
        --end;
    return end;
}

}  // namespace

void setTextAreaText(QPlainTextEdit &area, const QString &text)
{
    const qsizetype lines = text.count(u'\n') + 1;
    const qsizetype linesPerParagraph = (lines + MostParagraphs - 1) / MostParagraphs;
    // Each line end of the text becomes a paragraph's end or a line
    // separator, and each piece of a long line adds a paragraph's end.
    QString shown(text.size() + text.size() / (LongestParagraph / 2) + 1, Qt::Uninitialized);
    QChar *out = shown.data();
    std::vector<int> continuing;  // the paragraphs that go on with a line
    qsizetype linesInParagraph = 0;
    int paragraph = 0;
    const QChar *const end = text.constEnd();
    for (const QChar *start = text.constBegin(), *lineEnd;; start = lineEnd + 1) {
        lineEnd = std::find(start, end, QChar(u'\n'));
        const QChar *from = start;
        while (lineEnd - from > LongestParagraph) {
            const QChar *const cut = pieceEnd(from, from + LongestParagraph);
            out = std::copy(from, cut, out);
            *out++ = u'\n';
            continuing.push_back(++paragraph);
            from = cut;
        }
        out = std::copy(from, lineEnd, out);
        if (lineEnd == end)
            break;
        // The line's end ends its paragraph, or the next line goes below it
        // in the same paragraph.
        if (++linesInParagraph == linesPerParagraph) {
            *out++ = u'\n';
            ++paragraph;
            linesInParagraph = 0;
        } else {
            *out++ = QChar::LineSeparator;
        }
    }
    shown.truncate(out - shown.constData());
    area.setPlainText(shown);
    QTextDocument *document = area.document();
    for (const int number : continuing)
        document->findBlockByNumber(number).setUserState(ContinuedLine);
}

bool continuesLine(const QTextBlock &paragraph)
{
    return paragraph.userState() == ContinuedLine;
}
