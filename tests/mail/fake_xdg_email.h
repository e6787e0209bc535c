#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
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
