#include "text_area_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace {

// The mark a paragraph carries when it goes on with the line before it.
constexpr int ContinuedLine = 1;

// How much of a text the area takes in at a time.
constexpr qsizetype HandedPiece = 1024 * 1024;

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

// Puts the characters from `from` to `to` at `out`, which lies before them or
// at them (where the text is shown in its own memory).
QChar *putDown(const QChar *from, const QChar *to, QChar *out)
{
    return out == from ? out + (to - from) : std::copy(from, to, out);
}

// Whether a line of the text is longer than a paragraph may be.
bool hasLongLine(QStringView text)
{
    for (qsizetype start = 0;;) {
        const qsizetype lineEnd = text.indexOf(u'\n', start);
        if ((lineEnd < 0 ? text.size() : lineEnd) - start > LongestParagraph)
            return true;
        if (lineEnd < 0)
            return false;
        start = lineEnd + 1;
    }
}

// Gives the area the text a piece at a time from its end, each piece's
// memory handed back as the area takes it in, so that a large text is never
// held twice whole: the area's own copy grows as the text shrinks. The area
// shows its start with its cursor there, as after setting it whole.
void handOver(QPlainTextEdit &area, QString &shown)
{
    const auto pieceStart = [&shown] {
        qsizetype start = std::max<qsizetype>(0, shown.size() - HandedPiece);
        while (start > 0 && shown[start].isLowSurrogate())
            --start;
        return start;
    };
    const auto takeBack = [&shown](qsizetype start) {
        shown.truncate(start);
        shown.squeeze();
    };
    qsizetype start = pieceStart();
    area.setPlainText(shown.sliced(start));
    takeBack(start);
    if (shown.isEmpty())
        return;
    QTextDocument *document = area.document();
    const bool undoRedo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // The area's cursor stays at the start as the pieces go in before it (its
    // anchor, which Qt moves on, is put back after).
    QTextCursor areaCursor = area.textCursor();
    areaCursor.setKeepPositionOnInsert(true);
    area.setTextCursor(areaCursor);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    while (!shown.isEmpty()) {
        start = pieceStart();
        cursor.setPosition(0);
        cursor.insertText(shown.sliced(start));
        takeBack(start);
    }
    cursor.endEditBlock();
    areaCursor = area.textCursor();
    areaCursor.setPosition(0);
    areaCursor.setKeepPositionOnInsert(false);
    area.setTextCursor(areaCursor);
    document->setUndoRedoEnabled(undoRedo);
}

}  // namespace

void setTextAreaText(QPlainTextEdit &area, QString text)
{
    const qsizetype lines = text.count(u'\n') + 1;
    const qsizetype linesPerParagraph = (lines + MostParagraphs - 1) / MostParagraphs;
    // Each line end of the text becomes a paragraph's end or a line
    // separator, and each piece of a long line adds a paragraph's end: where
    // there is none, in the text's own memory, as nothing moves.
    const bool inPlace = !hasLongLine(text);
    QString shown = inPlace ? std::move(text)
                            : QString(text.size() + text.size() / (LongestParagraph / 2) + 1, Qt::Uninitialized);
    QChar *out = shown.data();
    const QString &source = inPlace ? shown : text;
    std::vector<int> continuing;  // the paragraphs that go on with a line
    qsizetype linesInParagraph = 0;
    int paragraph = 0;
    const QChar *const end = source.constEnd();
    for (const QChar *start = source.constBegin(), *lineEnd;; start = lineEnd + 1) {
        lineEnd = std::find(start, end, QChar(u'\n'));
        const QChar *from = start;
        while (lineEnd - from > LongestParagraph) {
            const QChar *const cut = pieceEnd(from, from + LongestParagraph);
            out = putDown(from, cut, out);
            *out++ = u'\n';
            continuing.push_back(++paragraph);
            from = cut;
        }
        out = putDown(from, lineEnd, out);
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
    text = QString();
    handOver(area, shown);
    QTextDocument *document = area.document();
    for (const int number : continuing)
        document->findBlockByNumber(number).setUserState(ContinuedLine);
}

bool continuesLine(const QTextBlock &paragraph)
{
    return paragraph.userState() == ContinuedLine;
}
