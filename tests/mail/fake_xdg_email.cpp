/*
 * Puts a shell script named xdg-email into a temporary folder and learns from files in that folder
 * how it was run. Each recorded start leaves its arguments under starts/ in a file named by
 * process id; a file called release lets a waiting script finish, which then leaves an ended file.
 * PATH can be swapped for a scope, and work can be held back until the first start is recorded.
 */
#include "fake_xdg_email.h"

#include <QDir>
#include <QFile>

namespace {

// A NUL ends each argument, so blanks and line breaks inside one survive. The record is written
// under a .tmp name and then renamed, so a finished name never stands for half a record.
const char startRecorder[] =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "printf '%s\\0' \"$@\" > \"$dir/starts/$$.tmp\" && mv \"$dir/starts/$$.tmp\" \"$dir/starts/$$\"\n";

}  // namespace

FakeXdgEmail::FakeXdgEmail()
    : dir_(std::make_unique<QTemporaryDir>())
{
    QDir(dir_->path()).mkpath(QStringLiteral("starts"));
}

FakeXdgEmail FakeXdgEmail::withContent(const QByteArray &content, bool executable)
{
    FakeXdgEmail fake;
    QFile file(QDir(fake.folder()).filePath(QStringLiteral("xdg-email")));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fake xdg-email");
    // Closed before anyone runs it: the content must be written out, and Linux refuses to execute
    // a file still open for writing.
    file.close();
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    file.setPermissions(permissions);
    return fake;
}

QByteArray FakeXdgEmail::script(const QByteArray &shellLines)
{
    return startRecorder + shellLines + '\n';
}

FakeXdgEmail FakeXdgEmail::behaving(const QByteArray &shellLines)
{
    return withContent(script(shellLines), true);
}

FakeXdgEmail FakeXdgEmail::exitingWith(int code)
{
    return behaving("exit " + QByteArray::number(code));
}

// The 600 naps of 0.05 seconds give about 30 seconds. Only a released script leaves its ended
// file; one that ran out of time or was killed does not.
FakeXdgEmail FakeXdgEmail::stayingOpen()
{
    // Bounded, so that a test that went wrong leaves nothing running for long.
    return behaving("n=0\n"
                    "while [ ! -e \"$dir/release\" ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n"
                    "[ -e \"$dir/release\" ] && : > \"$dir/ended.$$\"\n");
}

QList<QStringList> FakeXdgEmail::starts() const
{
    QList<QStringList> starts;
    const QDir records(QDir(folder()).filePath(QStringLiteral("starts")));
    // Sorted by name as text, not by time: process 1000 comes before 999.
    for (const QString &name : records.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String(".tmp")))
            continue;
        QFile file(records.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> pieces = file.readAll().split('\0');
        // Two arguments a and b split into a, b and an empty piece.
        pieces.removeLast();  // after the last NUL
        QStringList arguments;
        for (const QByteArray &piece : pieces)
            arguments << QString::fromUtf8(piece);
        starts << arguments;
    }
    return starts;
}

QList<qint64> FakeXdgEmail::pids() const
{
    QList<qint64> pids;
    const QDir records(QDir(folder()).filePath(QStringLiteral("starts")));
    for (const QString &name : records.entryList(QDir::Files, QDir::Name)) {
        if (!name.endsWith(QLatin1String(".tmp")))
            pids << name.toLongLong();
    }
    return pids;
}

void FakeXdgEmail::release() const
{
    QFile file(QDir(folder()).filePath(QStringLiteral("release")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot release the fake xdg-email");
}

OnceStarted::OnceStarted(const FakeXdgEmail &fake, std::function<void()> work)
{
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this, &fake, work = std::move(work)] {
        if (fake.pids().isEmpty())
            return;
        // Stopped first, so that work runs once even if it runs an event loop itself. The fake is
        // held by reference and must outlive the polling.
        poll_.stop();
        work();
    });
    poll_.start(10);
}

bool FakeXdgEmail::endedOnItsOwn(qint64 pid) const
{
    return QFile::exists(QDir(folder()).filePath(QStringLiteral("ended.%1").arg(pid)));
}

ScopedPath::ScopedPath(const QString &path)
    : saved_(qgetenv("PATH"))
{
    qputenv("PATH", QFile::encodeName(path));
}

ScopedPath::~ScopedPath()
{
    // Nested scopes must end in reverse order, or an outdated PATH is put back last.
    qputenv("PATH", saved_);
}

QString ScopedPath::withFirst(const QString &folder)
{
    return folder + QLatin1Char(':') + QString::fromLocal8Bit(qgetenv("PATH"));
}
