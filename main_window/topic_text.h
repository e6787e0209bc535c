#pragma once

#include <QString>
#include <QStringList>

// A topic text as read from its file: its lines, or why it could not be read.
struct TopicText {
    bool read = false;
    QStringList lines;
    QString failure;  // "Cannot open file \"<path>\". <reason>"
};

// Reads the whole file each time. The group's files are Windows-1251; a file
// that is valid UTF-8 throughout (with or without a byte order mark) is read as
// UTF-8. A line ends at CR LF, a lone CR or a lone LF. Control characters
// other than tab come out as U+FFFD, so each shows as a mark of its own.
TopicText readTopicText(const QString &path);

// The same decoding and line splitting for bytes already in memory.
QStringList topicTextLines(const QByteArray &bytes);
