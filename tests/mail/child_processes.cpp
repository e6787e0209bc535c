#include "child_processes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QDir>
#include <QEvent>
#include <QFile>

QList<qint64> childProcesses()
{
    QList<qint64> children;
    // Each thread has its own list of the children it started.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        for (const QByteArray &pid : file.readAll().split(' ')) {
            if (!pid.trimmed().isEmpty())
                children << pid.trimmed().toLongLong();
        }
    }
    return children;
}

char processState(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) S ...": the name may hold blanks and parentheses itself.
    const QByteArray stat = file.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
}

bool reaped(qint64 pid)
{
    if (processState(pid) != '\0')
        return false;
    // Qt hears of the end through a notifier that may not have fired yet:
    // let it, so that the process object's deletion is posted, then run it.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}
