// The text goes to the clipboard, not to the selection, as another program on
// the same X server sees them: a second process of this executable (started
// with --read) prints both.

#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");

int readClipboard(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QClipboard *clipboard = QGuiApplication::clipboard();
    std::printf("clipboard=%s\nselection=%s\n",
                clipboard->text(QClipboard::Clipboard).toUtf8().toHex().constData(),
                clipboard->text(QClipboard::Selection).toUtf8().toHex().constData());
    return 0;
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void setsTheClipboardNotTheSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Cyrillic address") << "Адрес: http://www.livorada.ru/брошюра";
        QTest::newRow("line breaks") << "Первая строка\r\nвторая\rтретья";
        QTest::newRow("blanks around") << "  с пробелами  ";
    }
    void setsTheClipboardNotTheSelection()
    {
        QFETCH(QString, text);
        const QString selected = QStringLiteral("Выделено раньше");
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(selected, QClipboard::Selection);
        clipboard->setText(QStringLiteral("Прежнее"), QClipboard::Clipboard);

        QtDesktopServices(applicationTitle).setClipboardText(text);

        // The reader asks this process for the texts, so this one keeps serving
        // events while it waits.
        QProcess reader;
        reader.start(QCoreApplication::applicationFilePath(), {"--read"});
        QVERIFY(reader.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(reader.state() == QProcess::NotRunning, 20000);
        QCOMPARE(reader.exitCode(), 0);
        const QString expected = QStringLiteral("clipboard=%1\nselection=%2\n")
                                     .arg(QString::fromLatin1(text.toUtf8().toHex()),
                                          QString::fromLatin1(selected.toUtf8().toHex()));
        QCOMPARE(QString::fromLatin1(reader.readAllStandardOutput()), expected);
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--read") == 0)
        return readClipboard(argc, argv);
    QApplication app(argc, argv);
    ClipboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboard.moc"
