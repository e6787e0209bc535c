// The program where its surroundings fall short (no text folder, no handler
// for documents or web addresses) tells the reader and goes on; and a whole
// session through its windows leaves no file of its own behind.
#include "main_window_look.h"
#include "program_session.h"
#include "recording_desktop.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

const QSize MainSize(882, 451);
const QPoint JoinPanel(204, 112);
const QPoint ContactsIcon(850, 60);

// A window of the program's other than its main window, titled so.
std::optional<QString> waitForBox(const ProgramSession &program, const QString &title, int timeoutMs = 10000)
{
    const QString pid = QString::number(program.processHandle().processId());
    std::optional<QString> box;
    waitUntil([&] {
        for (const QString &window : findWindows(title)) {
            if (xdotool({"getwindowpid", window}) == pid && windowGeometry(window).size() != MainSize) {
                box = window;
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return box;
}

bool answered(const ProgramSession &program, const QString &title)
{
    const std::optional<QString> box = waitForBox(program, title);
    if (!box)
        return false;
    answerBox(*box);
    return waitUntil([&] { return !windowExists(*box); });
}

// Every file below the folder, by path relative to it.
QSet<QString> filesBelow(const QString &folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(folder).relativeFilePath(it.next()));
    return files;
}

}  // namespace

class EnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void noTextFolder()
    {
        // The program alone in a folder of its own: its topic texts are missing.
        QTemporaryDir dir;
        const QString lonely = dir.filePath("Livorada");
        QVERIFY(QFile::copy(QStringLiteral(LIVORADA_PROGRAM), lonely));
        QFile::setPermissions(lonely, QFile::permissions(lonely) | QFileDevice::ExeOwner);
        RecordingDesktop desktop;
        ProgramSession program(desktop.environment(), lonely);
        QVERIFY(program.start());
        program.click(main_window::captionPoint(2));  // the second topic's caption
        const std::optional<QString> report = waitForBox(program, QStringLiteral("Livorada"));
        QVERIFY(report);
        program.saveScreenshot("01-no-text-folder");
        answerBox(*report);
        QVERIFY(waitUntil([&] { return !windowExists(*report); }));
        // The program goes on: the first topic's picture comes back.
        program.click(main_window::captionPoint(TopicTable::PictureTopic));
        QVERIFY(waitUntil([&] { return program.pixel({200, 200}) == QColor(Qt::white); }));
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    void noHandlers()
    {
        RecordingDesktop desktop(0);  // nothing registered for documents or web addresses
        ProgramSession program(desktop.environment());
        QVERIFY(program.start());

        // A document: the chooser reports the refusal and stays.
        program.click({90, 61});
        const std::optional<QString> chooser = waitForWindowOf(program.processHandle(), QStringLiteral("Открытие документа по выбору"));
        QVERIFY(chooser);
        const QPoint origin = windowGeometry(*chooser).topLeft();
        movePointer(origin + QPoint(40, 94));  // the first document
        xdotool({"click", "1"});
        movePointer(origin + QPoint(200, 539));  // the open button
        xdotool({"click", "1"});
        program.saveScreenshot("02-chooser-refused");
        QVERIFY(answered(program, QStringLiteral("Error")));
        QVERIFY(windowExists(*chooser));
        xdotool({"key", "Escape"});
        QVERIFY(waitUntil([&] { return !windowExists(*chooser) || findWindows("Открытие документа по выбору").isEmpty(); }));

        // A contact's site.
        program.moveTo(ContactsIcon);
        program.click(ContactsIcon + QPoint(0, 1));
        program.click(JoinPanel + QPoint(200, 78));
        QVERIFY(answered(program, QStringLiteral("Error")));
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    void sessionLeavesNoFile()
    {
        RecordingDesktop desktop;
        const QSet<QString> before = filesBelow(desktop.root());
        QProcessEnvironment environment = desktop.environment();
        // The desktop's own dialogs and styles, where installed, are in play too.
        environment.insert("QT_QPA_PLATFORMTHEME", "gtk3");
        ProgramSession program(environment);
        QVERIFY(program.start());

        // Every topic, the join form last.
        for (TopicNumber topic = TopicTable::First; topic <= TopicTable::Last; ++topic)
            program.click(main_window::captionPoint(topic));
        program.click(main_window::captionPoint(TopicTable::JoinTopic));
        program.saveScreenshot("03-join-topic");
        program.click(JoinPanel + QPoint(400, 61));
        program.type(QStringLiteral("reader@mail.example.com"));
        program.click(JoinPanel + QPoint(100, 260));  // attach: the file dialog, then cancelled
        const std::optional<QString> picker = waitForBox(program, QStringLiteral(".*"));
        program.saveScreenshot("04-file-dialog");
        QVERIFY(picker);
        xdotool({"key", "Escape"});
        QVERIFY(waitUntil([&] { return !windowExists(*picker); }));
        program.click(JoinPanel + QPoint(277, 260));  // the mail program
        QVERIFY(desktop.waitForLaunches(RecordingDesktop::MailComposer, 1));
        QVERIFY(answered(program, QStringLiteral("Livorada")));
        program.click(JoinPanel + QPoint(482, 260));  // the mail site
        QVERIFY(answered(program, QStringLiteral("Information")));
        QVERIFY(answered(program, QStringLiteral("Information")));

        program.moveTo(ContactsIcon);
        program.click(ContactsIcon + QPoint(0, 1));
        program.click(JoinPanel + QPoint(200, 43));  // the first contact's address
        const std::optional<QString> sender =
            waitForWindowOf(program.processHandle(), QStringLiteral(" Для отправки Вашего письма введите Ваш Email"));
        QVERIFY(sender);
        const QPoint senderOrigin = windowGeometry(*sender).topLeft();
        movePointer(senderOrigin + QPoint(240, 118));
        xdotool({"click", "1"});
        program.type(QStringLiteral("reader@mail.example.com"));
        movePointer(senderOrigin + QPoint(420, 117));
        xdotool({"click", "1"});
        QVERIFY(answered(program, QStringLiteral("Information")));
        program.click(JoinPanel + QPoint(200, 78));  // the first contact's site
        QVERIFY(answered(program, QStringLiteral("Information")));

        program.click({90, 61});  // the document chooser
        const std::optional<QString> chooser =
            waitForWindowOf(program.processHandle(), QStringLiteral("Открытие документа по выбору"));
        QVERIFY(chooser);
        const QPoint origin = windowGeometry(*chooser).topLeft();
        movePointer(origin + QPoint(40, 94));
        xdotool({"click", "1"});
        movePointer(origin + QPoint(200, 539));
        xdotool({"click", "1"});
        QVERIFY(desktop.waitForLaunches(RecordingDesktop::WordProcessor, 1));
        xdotool({"key", "Escape"});
        QVERIFY(waitForNoWindow(QStringLiteral("Открытие документа по выбору")));

        program.moveTo({30, 20});  // the history window
        program.click({30, 21});
        QVERIFY(waitForWindowOf(program.processHandle(), QStringLiteral("Краткая история образования")));
        xdotool({"key", "Escape"});
        QVERIFY(waitForNoWindow(QStringLiteral("Краткая история образования")));

        program.moveTo({849, 21});  // and out through the exit icon
        program.click({849, 21});
        QVERIFY(program.waitForExit());

        // What is new in the reader's home and desktop folders, apart from the
        // handlers' own records. System libraries may keep a few files there:
        // fontconfig its font cache, GLib's settings backend (under a desktop
        // toolkit's theme) its state in the session's runtime folder.
        const QStringList systemLibraries = {"home/.cache/fontconfig/", "runtime/dconf/"};
        QStringList written, bySystemLibraries;
        for (const QString &file : filesBelow(desktop.root()) - before) {
            if (file.startsWith("records/"))
                continue;
            const bool bySystem = std::any_of(systemLibraries.begin(), systemLibraries.end(),
                                              [&](const QString &folder) { return file.startsWith(folder); });
            (bySystem ? bySystemLibraries : written) << file;
        }
        written.sort();
        bySystemLibraries.sort();
        qInfo("files written by system libraries: %s",
              bySystemLibraries.isEmpty() ? "none" : qPrintable(bySystemLibraries.join(", ")));
        qInfo("files written by the program: %s", written.isEmpty() ? "none" : qPrintable(written.join(", ")));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(", ")));
    }
};

QTEST_MAIN(EnvironmentTest)
#include "tst_e2e_environment.moc"
