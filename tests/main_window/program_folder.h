#pragma once

#include "topic_table.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder of the test's own, with an empty text/ the test fills, so
// a test can choose each topic file's bytes (or leave it missing).
struct ProgramFolder {
    ProgramFolder() { QDir(dir.path()).mkdir(QStringLiteral("text")); }

    // What Form1Fixture takes: the program file, which need not exist.
    QString programFile() const { return dir.path() + QStringLiteral("/Livorada"); }
    QString topicPath(TopicNumber topic) const { return dir.path() + u'/' + TopicTable::textFile(topic); }

    bool write(TopicNumber topic, const QByteArray &bytes) const
    {
        QFile file(topicPath(topic));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // Every text topic gets a file of its own whose only line names it.
    bool writeAll() const
    {
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic) {
            if (TopicTable::kind(topic) == TopicKind::Text && !write(topic, lineNaming(topic).toUtf8()))
                return false;
        }
        return true;
    }
    static QString lineNaming(TopicNumber topic) { return QStringLiteral("Текст темы %1").arg(topic); }

    QTemporaryDir dir;
};
