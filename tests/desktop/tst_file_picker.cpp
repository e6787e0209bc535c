// The file dialog writes nothing. A second process of this executable (started
// with --pick) runs with home and XDG folders of its own: it picks a file by
// typing its name, cancels the dialog the second time, and exits normally.
// Afterwards those folders, and the folder it worked in, must hold nothing new.

#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

const QString applicationTitle = QStringLiteral("Ливорада");
const QString documentName = QStringLiteral("Брошюра о Ливораде.docx");
// The test creates these below one temporary folder and points an environment variable at each.
// They also start the list of entries allowed there, which is matched by relative path.
const QStringList ownFolders = {"home", "config", "data", "cache", "runtime"};

// Acts on the file dialog once it is on the screen.
class DialogDriver : public QObject {
public:
    // A driver must exist before pickFile() is called: that call returns only when the dialog has
    // closed, so the timer has to fire in the dialog's own event loop.
    explicit DialogDriver(std::function<void(QFileDialog &)> act) : act_(std::move(act))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // Without a modal file dialog the cast gives null, and a dialog not yet exposed is
            // left for a later tick, 20 ms on.
            if (!dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed())
                return;
            // Stopped before acting, so that events handled during the action cannot start it a
            // second time.
            timer_.stop();
            act_(*dialog);
        });
        timer_.start(20);
    }

private:
    std::function<void(QFileDialog &)> act_;
    QTimer timer_;
};

// The wording must match the text the parent process compares. A cancelled dialog gives no path
// and prints "<nothing>".
void report(const char *what, const std::optional<QString> &path)
{
    std::printf("%s: %s\n", what, path ? path->toUtf8().constData() : "<nothing>");
    std::fflush(stdout);
}

// Runs in the second process. Its three lines come in a fixed order, as the parent compares the
// whole output at once.
int pickTwice(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtDesktopServices desktop(applicationTitle);
    QWidget owner;
    owner.setWindowTitle(applicationTitle);
    owner.show();

    // Stays false if the driver never meets a dialog, which then shows as "no" in the output.
    bool overOwner = false;
    {
        // The block ends this driver before the second dialog opens. Were it still waiting, it
        // could type the name into the dialog that is meant to be cancelled.
        DialogDriver typeTheName([&](QFileDialog &dialog) {
            overOwner = dialog.windowHandle()->transientParent() == owner.windowHandle()
                        && dialog.windowModality() == Qt::ApplicationModal;
            // This is the object name of the name field in Qt's own dialog. Where it is not found
            // the dialog is rejected, so that pickFile() returns instead of waiting for input that
            // never comes.
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                dialog.reject();
                return;
            }
            // keyClicks knows only ASCII keys; these events carry the text.
            for (const QChar character : documentName)
                QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
            QTest::keyClick(name, Qt::Key_Return);
        });
        report("picked", desktop.pickFile(&owner));
    }
    std::printf("modal over its owner: %s\n", overOwner ? "yes" : "no");
    {
        DialogDriver cancel([](QFileDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        report("then", desktop.pickFile(&owner));
    }
    return 0;
}

// Everything below root, but for the folders named in kept.
QStringList contentsOf(const QString &root, const QStringList &kept)
{
    QStringList found;
    // Hidden and system entries count too, so dot files, sockets and dangling links do not go
    // unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // A kept folder excuses only its own entry: with "config" kept, a new "config/x" is still
        // reported.
        const QString path = QDir(root).relativeFilePath(it.next());
        if (!kept.contains(path))
            found << path;
    }
    // The iterator promises no order; sorting keeps failure messages the same from run to run.
    found.sort();
    return found;
}

}  // namespace

class FilePickerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pickingAndCancellingWritesNoFile_data()
    {
        QTest::addColumn<bool>("otherProgramsSettings");
        QTest::newRow("no settings") << false;
        // Another Qt program's file dialog was last in another folder.
        QTest::newRow("another program's settings") << true;
    }
    void pickingAndCancellingWritesNoFile()
    {
        QFETCH(bool, otherProgramsSettings);

        QTemporaryDir own;
        QTemporaryDir documents;
        QTemporaryDir elsewhere;
        QVERIFY(own.isValid() && documents.isValid() && elsewhere.isValid());
        for (const QString &folder : ownFolders)
            QVERIFY(QDir(own.path()).mkdir(folder));
        QStringList kept = ownFolders;
        // Qt keeps its file dialog's settings in this file of the configuration folder. In the
        // second row it exists beforehand, so it is allowed there but must keep its bytes exactly.
        const QString settingsPath = own.filePath("config/QtProject.conf");
        const QByteArray settings = "[FileDialog]\nlastVisited="
                                    + QUrl::fromLocalFile(elsewhere.path()).toEncoded() + "\n";
        if (otherProgramsSettings) {
            QFile file(settingsPath);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(settings) == settings.size());
            kept << "config/QtProject.conf";
        }
        // Qt expects the runtime folder to be open to its owner alone, whereas mkdir() follows the
        // process's umask.
        QFile::setPermissions(own.filePath("runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString document = QDir(documents.path()).filePath(documentName);
        {
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("PK") == 2);
        }

        // Starting from the current environment keeps what the child needs to reach the display;
        // just the five folder variables are replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", own.filePath("home"));
        environment.insert("XDG_CONFIG_HOME", own.filePath("config"));
        environment.insert("XDG_DATA_HOME", own.filePath("data"));
        environment.insert("XDG_CACHE_HOME", own.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", own.filePath("runtime"));
        QProcess picker;
        picker.setProcessEnvironment(environment);
        // The dialog opens in the current folder, so the bare name is enough.
        picker.setWorkingDirectory(documents.path());
        picker.start(QCoreApplication::applicationFilePath(), {"--pick"});
        // The folders are looked at only after the child has ended, so files written during its
        // exit are caught as well.
        QVERIFY2(picker.waitForFinished(60000), "the picking process did not end");
        const QString errors = QString::fromUtf8(picker.readAllStandardError());
        QVERIFY2(picker.exitStatus() == QProcess::NormalExit && picker.exitCode() == 0,
                 qPrintable(errors));

        QCOMPARE(QString::fromUtf8(picker.readAllStandardOutput()),
                 QStringLiteral("picked: %1\nmodal over its owner: yes\nthen: <nothing>\n")
                     .arg(document));
        const QStringList written = contentsOf(own.path(), kept);
        QVERIFY2(written.isEmpty(), qPrintable("written: " + written.join(", ")));
        if (otherProgramsSettings) {
            QFile file(settingsPath);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), settings);
        }
        // Nothing is excused here: the folder named in the other program's settings began empty
        // and must end so.
        QVERIFY2(contentsOf(elsewhere.path(), {}).isEmpty(), "written in the other folder");
        const QStringList beside = contentsOf(documents.path(), {documentName});
        QVERIFY2(beside.isEmpty(), qPrintable("written beside the document: " + beside.join(", ")));
    }
};

// The argument is checked before any application object is made, since a process may have only
// one: the child needs a QApplication for its dialog, while the parent shows no window.
int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--pick") == 0)
        return pickTwice(argc, argv);
    QCoreApplication app(argc, argv);
    FilePickerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_file_picker.moc"
