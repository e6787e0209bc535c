#pragma once

#include <QString>

class QPlainTextEdit;
class QTextBlock;

// Puts a text (lines joined by LF) into a plain text area so that it shows at
// once and scrolls smoothly whatever its shape, up to many megabytes. The
// area lays out each of its paragraphs whole, and a long paragraph without a
// blank costs it time that grows with the square of its length; every
// paragraph costs it time and memory of its own. So a line is one paragraph
// as long as it is at most LongestParagraph characters; a longer one goes on
// in further paragraphs, each starting where the one before broke at a blank
// (or, in a run without one, at the most it may hold). A text of more than
// MostParagraphs lines holds several lines in each paragraph, one below the
// other. Either way each character shows, in the text's order, and every line
// of the text starts on a line of its own.
void setTextAreaText(QPlainTextEdit &area, QString text);

constexpr qsizetype LongestParagraph = 8192;
constexpr qsizetype MostParagraphs = 50000;

// Whether a paragraph of such an area goes on with the line the paragraph
// before it holds, rather than starting a line of the text.
bool continuesLine(const QTextBlock &paragraph);
