#pragma once

#include <QString>

class QTextCursor;
class QTextDocument;

// Qt's text document breaks a line at every paragraph separator (U+2029),
// just as at a line end, and keeps no trace of which it was. A multi-line
// field marks the line a separator the reader typed or pasted begins, so that
// its text can be read back as the reader wrote it: line ends as "\n", each
// typed separator as U+2029. A mark travels with its break through undo and
// redo; a new line begun in a marked one is a plain line end.

// Inserts text at the cursor: "\r\n", "\r" and "\n" as line ends, U+2029 as a
// marked break.
void insertAsTyped(QTextCursor &cursor, const QString &text);
// Breaks the line at the cursor, as a line end.
void insertLineEnd(QTextCursor &cursor);

// The document's text from one position to another, as typed.
QString textAsTyped(const QTextDocument &document, int from, int to);
QString textAsTyped(const QTextDocument &document);
