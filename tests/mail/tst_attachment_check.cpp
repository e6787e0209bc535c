// The attachment is checked as the mail program will need it at send: a
// regular file there to be read, whatever its size; nothing else. Run by root,
// the unreadable case waits for the run as an unprivileged user (-unprivileged).
#include "mail/attachment_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Regular, Empty, Sparse, Deleted, NamedPipe, Folder, Unreadable, LinkToRegular, DanglingLink, Device };

// Makes a file of that kind in the folder and gives its path.
QString make(const QTemporaryDir &dir, Kind kind)
{
    const QString path = dir.filePath(QStringLiteral("анкета файл.pdf"));
    const auto write = [](const QString &to, const QByteArray &bytes) {
        QFile file(to);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    switch (kind) {
    case Kind::Regular: write(path, "%PDF-1.4"); break;
    case Kind::Empty: write(path, {}); break;
    case Kind::Sparse: {
        // 3 GB that take no room on the disk.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.resize(3LL * 1000 * 1000 * 1000);
        break;
    }
    case Kind::Deleted: write(path, "x"); QFile::remove(path); break;
    case Kind::NamedPipe: ::mkfifo(QFile::encodeName(path).constData(), 0600); break;
    case Kind::Folder: QDir(dir.path()).mkdir(QStringLiteral("анкета файл.pdf")); break;
    case Kind::Unreadable: write(path, "secret"); QFile::setPermissions(path, QFile::WriteOwner); break;
    case Kind::LinkToRegular: write(path + ".real", "x"); QFile::link(path + ".real", path); break;
    case Kind::DanglingLink: QFile::link(dir.filePath("nowhere"), path); break;
    case Kind::Device: return QStringLiteral("/dev/null");
    }
    return path;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class AttachmentCheckTest : public QObject {
    Q_OBJECT

private slots:
    void checked_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("readable");
        QTest::newRow("regular file") << Kind::Regular << true;
        QTest::newRow("empty file") << Kind::Empty << true;
        QTest::newRow("3 GB sparse file") << Kind::Sparse << true;
        QTest::newRow("link to a regular file") << Kind::LinkToRegular << true;
        QTest::newRow("deleted after picking") << Kind::Deleted << false;
        QTest::newRow("named pipe") << Kind::NamedPipe << false;
        QTest::newRow("folder") << Kind::Folder << false;
        QTest::newRow("no read permission") << Kind::Unreadable << false;
        QTest::newRow("dangling link") << Kind::DanglingLink << false;
        QTest::newRow("device") << Kind::Device << false;
    }
    void checked()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, readable);
        if (kind == Kind::Unreadable && geteuid() == 0)
            QSKIP("root reads any file: the -unprivileged run tries this");
        QTemporaryDir dir;
        const QString path = make(dir, kind);
        QCOMPARE(attachmentReadable({QStringLiteral("a@b.c"), QStringLiteral("s"), QStringLiteral("b"), path}),
                 readable);
    }

    void noAttachmentNothingToCheck()
    {
        QVERIFY(attachmentReadable({QStringLiteral("a@b.c"), QStringLiteral("s"), QStringLiteral("b"), std::nullopt}));
    }
};

QTEST_APPLESS_MAIN(AttachmentCheckTest)
#include "tst_attachment_check.moc"
