#include "text_area_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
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
// character written as two code units nor before a combining mark.
qsizetype pieceEnd(const QString &text, qsizetype start, qsizetype limit)
{
    for (qsizetype end = limit; end > start + LongestParagraph / 2; --end) {
        if (isBlank(text[end - 1]))
            return end;
    }
    qsizetype end = limit;
    while (end > start + 1 && (text[end].isLowSurrogate() || text[end].isMark()))
        --end;
    return end;
}

}  // namespace

void setTextAreaText(QPlainTextEdit &area, const QString &text)
{
    const qsizetype lines = text.count(u'\n') + 1;
    const qsizetype linesPerParagraph = (lines + MostParagraphs - 1) / MostParagraphs;
    QString shown;
    shown.reserve(text.size() + text.size() / (LongestParagraph / 2) + 1);
    std::vector<int> continuing;  // the paragraphs that go on with a line
    int paragraph = 0;
    qsizetype line = 0;
    for (qsizetype start = 0; start <= text.size(); ++line) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (line > 0) {
            if (line % linesPerParagraph == 0) {
                shown += u'\n';
                ++paragraph;
            } else {
                shown += QChar::LineSeparator;
            }
        }
        qsizetype from = start;
        while (end - from > LongestParagraph) {
            const qsizetype cut = pieceEnd(text, from, from + LongestParagraph);
            shown += QStringView(text).sliced(from, cut - from);
            shown += u'\n';
            continuing.push_back(++paragraph);
            from = cut;
        }
        shown += QStringView(text).sliced(from, end - from);
        start = end + 1;
    }
    area.setPlainText(shown);
    QTextDocument *document = area.document();
    for (const int number : continuing)
        document->findBlockByNumber(number).setUserState(ContinuedLine);
}

bool continuesLine(const QTextBlock &paragraph)
{
    return paragraph.userState() == ContinuedLine;
}
