/*
 * Keeps typed U+2029 breaks apart from line ends in a text document, where both are block
 * boundaries. Insertion goes through insertBreak, which records the kind of break on the block it
 * begins; reading walks the blocks and turns the marks back into characters. A mark describes the
 * break before its block.
 */
#include "typed_breaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// A property of the line's format, which the document's undo steps keep.
constexpr int TypedSeparatorBefore = QTextFormat::UserProperty + 1;

bool beginsWithTypedSeparator(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(TypedSeparatorBefore);
}

void insertBreak(QTextCursor &cursor, bool typedSeparator)
{
    // The new block starts from the current one's format, so a plain break has to clear an
    // inherited mark.
    QTextBlockFormat format = cursor.blockFormat();
    if (typedSeparator) {
        format.setProperty(TypedSeparatorBefore, true);
    } else {
        format.clearProperty(TypedSeparatorBefore);
    }
    cursor.insertBlock(format);
}

}  // namespace

void insertLineEnd(QTextCursor &cursor)
{
    insertBreak(cursor, false);
}

void insertAsTyped(QTextCursor &cursor, const QString &text)
{
    cursor.beginEditBlock();
    qsizetype start = 0;
    // Goes one past the end to flush the last run: "a\r\nb" inserts "a" at 1, breaks once for both
    // characters, then inserts "b" at 4.
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const QChar character = at < text.size() ? text[at] : QChar();
        const bool separator = character == QChar::ParagraphSeparator;
        if (at < text.size() && !separator && character != u'\n' && character != u'\r')
            continue;
        if (at > start)
            cursor.insertText(text.mid(start, at - start));
        if (at < text.size()) {
            if (character == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                ++at;
            insertBreak(cursor, separator);
        }
        start = at + 1;
    }
    cursor.endEditBlock();
}

QString textAsTyped(const QTextDocument &document, int from, int to)
{
    QString text;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from)
            text += beginsWithTypedSeparator(block) ? QChar(QChar::ParagraphSeparator) : QChar(u'\n');
        const int start = std::max(from, block.position());
        // A block's length counts its closing separator, left out here: from 1 to 4, "ab\ncd"
        // gives "b\nc".
        const int end = std::min(to, block.position() + block.length() - 1);
        text += block.text().mid(start - block.position(), std::max(0, end - start));
    }
    return text;
}

QString textAsTyped(const QTextDocument &document)
{
    return textAsTyped(document, 0, document.characterCount() - 1);
}
