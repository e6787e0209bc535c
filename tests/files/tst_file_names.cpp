// File names are kept whatever their bytes: a folder named on Windows, and a
// path longer than the system takes in one call, still lead to their files.
#include "file_names.h"
#include "topic_text.h"

#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray LivoradaIn1251("\xcb\xe8\xe2\xee\xf0\xe0\xe4\xe0");  // "Ливорада"

// Makes the folder path below the base, folder by folder, and a file in it;
// the path may be longer than any one call takes.
bool makeFile(const QByteArray &base, const QByteArrayList &folders, const QByteArray &name, const QByteArray &bytes)
{
    int folder = ::open(base.constData(), O_PATH | O_DIRECTORY);
    // Each call gets one name relative to the folder opened just before, so the length of the
    // whole path never counts. The result of mkdirat() goes unread, since the openat() after it
    // fails when there is no folder.
    for (const QByteArray &part : folders) {
        ::mkdirat(folder, part.constData(), 0700);
        const int next = ::openat(folder, part.constData(), O_PATH | O_DIRECTORY);
        ::close(folder);
        // The parent is closed by now, so leaving here keeps no descriptor open.
        if ((folder = next) < 0)
            return false;
    }
    const int file = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::close(folder);
    const bool written = file >= 0 && ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(file);
    return written;
}

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

private slots:
    // An empty kept or shown column leaves that comparison out; the way back to the bytes is
    // checked for each row.
    void keptLosslessly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ASCII") << QByteArray("/opt/livorada/") << "/opt/livorada/" << "/opt/livorada/";
        QTest::newRow("UTF-8 as Qt reads it") << QByteArray("/media/флешка/") << "/media/флешка/" << "/media/флешка/";
        // Each byte that is not UTF-8 is kept as the character 0xDC00 plus its value, so 0xCB
        // becomes 0xDCCB, while the shown form reads the same bytes as Windows-1251.
        QTest::newRow("Windows-1251 folder")
            << "/tmp/" + LivoradaIn1251 + "/"
            << QString("/tmp/") + QChar(0xDCCB) + QChar(0xDCE8) + QChar(0xDCE2) + QChar(0xDCEE) + QChar(0xDCF0)
                   + QChar(0xDCE0) + QChar(0xDCE4) + QChar(0xDCE0) + "/"
            << "/tmp/Ливорада/";
        // Expects the two parts to be read apart: the parent as UTF-8, the child as Windows-1251.
        QTest::newRow("UTF-8 parent, Windows-1251 child")
            << "/home/Загрузки/" + LivoradaIn1251 << QString() << "/home/Загрузки/Ливорада";
        QTest::newRow("a cut UTF-8 character") << QByteArray("/tmp/\xd0") << QString("/tmp/") + QChar(0xDCD0)
                                               << "/tmp/Р";
        // ED A0 80 follows the three-byte pattern but would mean U+D800, half of a surrogate pair,
        // which UTF-8 forbids; so the three bytes are kept one by one.
        QTest::newRow("UTF-8 surrogate bytes are no characters")
            << QByteArray("/\xed\xa0\x80") << QString("/") + QChar(0xDCED) + QChar(0xDCA0) + QChar(0xDC80)
            << "/н\u00a0Ђ";
        QByteArray everyHighByte;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            everyHighByte += char(byte);
        QTest::newRow("every byte above ASCII") << everyHighByte << QString() << QString();
    }
    void keptLosslessly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        const QString name = fileNameFromBytes(bytes);
        QCOMPARE(fileNameBytes(name), bytes);
        if (!kept.isEmpty())
            QCOMPARE(name, kept);
        if (!shown.isEmpty())
            QCOMPARE(shownFileName(name), shown);
    }

    void topicTextInOddFolders_data()
    {
        QTest::addColumn<QByteArrayList>("folders");
        QTest::newRow("named in Windows-1251") << QByteArrayList{LivoradaIn1251};
        QByteArrayList deep;
        // 20 names of 250 bytes and 19 slashes make 5019 bytes, past Linux's PATH_MAX of 4096,
        // while each name stays under the limit of 255 for one.
        for (int i = 0; i < 20; ++i)
            deep << QByteArray(250, 'd');  // over 5000 bytes in all
        QTest::newRow("longer than PATH_MAX") << deep;
        // The operator appends to deep itself; the row before holds its own copy and keeps 20
        // folders, this one gets 21.
        QTest::newRow("both") << (deep << LivoradaIn1251);
    }
    void topicTextInOddFolders()
    {
        QFETCH(QByteArrayList, folders);
        QTemporaryDir dir;
        const QByteArray base = QFile::encodeName(dir.path());
        QVERIFY(makeFile(base, folders + QByteArrayList{"text"}, "about us.txt", "\xc4\xee\xe1\xf0\xee"));
        // Joined as bytes and converted once at the end, because the folders need not be UTF-8.
        const QString folder = fileNameFromBytes(base + '/' + folders.join('/') + '/');
        const TopicText read = readTopicText(folder + "text/about us.txt");
        QVERIFY2(read.read, qPrintable(read.failure));
        QCOMPARE(read.text, QStringLiteral("Добро"));

        // A missing file is named as the reader can read it.
        const TopicText missing = readTopicText(folder + "text/none.txt");
        QVERIFY(!missing.read);
        QCOMPARE(missing.failure, "Cannot open file \"" + shownFileName(folder) + "text/none.txt\". No such file or directory");
        // The comparison above takes its expected text from shownFileName() as well, so here the
        // folder is checked against a spelled-out name.
        if (folders.contains(LivoradaIn1251))
            QVERIFY(missing.failure.contains("/Ливорада/text/none.txt"));
    }
};

QTEST_APPLESS_MAIN(FileNamesTest)
#include "tst_file_names.moc"
