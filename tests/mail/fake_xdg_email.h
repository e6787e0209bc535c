#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

// A stand-in for xdg-email, alone in a temporary folder to put on PATH. Each
// start records its process id and arguments, then does what it was told.
class FakeXdgEmail {
public:
    // A shell script that records its start, then runs the lines; $dir is the folder.
    static QByteArray script(const QByteArray &shellLines);
    static FakeXdgEmail behaving(const QByteArray &shellLines);
    static FakeXdgEmail exitingWith(int code);
    // Keeps running, as a mail program's open composer keeps xdg-email
    // waiting, until release(); then marks that it ended on its own.
    static FakeXdgEmail stayingOpen();
    // A file of that name and of exactly this content.
    static FakeXdgEmail withContent(const QByteArray &content, bool executable);

    FakeXdgEmail(FakeXdgEmail &&) = default;

    QString folder() const { return dir_->path(); }
    QList<QStringList> starts() const;
    QList<qint64> pids() const;

    void release() const;
    bool endedOnItsOwn(qint64 pid) const;

private:
    FakeXdgEmail();

    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs the work once, from the event loop, as soon as the fake has been
// started: the hand-over's wait, whose event loop runs it, is on by then.
// Nothing runs once this is gone.
class OnceStarted {
public:
    OnceStarted(const FakeXdgEmail &fake, std::function<void()> work);

private:
    QTimer poll_;
};

// While it exists, PATH is exactly the given list.
class ScopedPath {
public:
    explicit ScopedPath(const QString &path);
    ~ScopedPath();
    ScopedPath(const ScopedPath &) = delete;
    ScopedPath &operator=(const ScopedPath &) = delete;

    // The folder first, the system's PATH after it, for a fake that runs
    // the usual commands.
    static QString withFirst(const QString &folder);

private:
    QByteArray saved_;
};
