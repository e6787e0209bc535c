#pragma once

#include <QString>

// The largest topic text read: far above any brochure text, and small enough
// that reading and showing one stays quick and its memory modest.
constexpr qint64 LargestTopicText = 16 * 1024 * 1024;

// A topic text as read from its file: its lines joined by LF, or why it could
// not be read.
struct TopicText {
    bool read = false;
    QString text;
    QString failure;  // "Cannot open file \"<path>\". <reason>"
};

// Reads the whole file each time, and only a regular file of at most
// LargestTopicText bytes: a pipe, a device or a socket is refused without
// waiting for it, and so is a larger file. The group's files are
// Windows-1251; a file that is valid UTF-8 throughout (with or without a byte
// order mark) is read as UTF-8, and one that opens with a UTF-16 byte order
// mark (little- or big-endian) as UTF-16. A line ends at CR LF, a lone CR or a lone LF.
// Control characters other than tab come out as U+FFFD, so each shows as a
// mark of its own.
TopicText readTopicText(const QString &path);

// The same decoding and line ends for bytes already in memory: the lines
// joined by LF (a line end after the last line ends it and adds none).
QString topicTextContent(const QByteArray &bytes);
