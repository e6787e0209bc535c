// The program where the system makes it few threads or none more: under a
// low address-space limit (where a thread's stack and memory pool find no
// room) and under a limit on processes. It starts, shows topics, the chooser
// and the history window as anywhere else, slower, and ends when asked.
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "recording_desktop.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString ChooserTitle = QStringLiteral("Открытие документа по выбору");
const QString HistoryTitle = QStringLiteral("Краткая история образования");

// A user with no other process, for a process limit that holds (root is not
// held to one): one of its own for each run of the test, as runs go on at once.
uid_t loneUser()
{
    return uid_t(200000 + getpid());
}

enum class Limit { AddressSpace, Processes };

// The environment with what the program reads of the build folder, the leak
// sanitizer's suppressions (a sanitized build reads them at its end), copied
// into the folder that user reaches.
QProcessEnvironment readableByThatUser(QProcessEnvironment environment, const QString &folder)
{
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    const QString options = environment.value(QStringLiteral("LSAN_OPTIONS"));
    const QRegularExpressionMatch named = suppressions.match(options);
    if (named.hasMatch()) {
        const QString copy = folder + QStringLiteral("/leak_suppressions.txt");
        if (QFile::copy(named.captured(1), copy))
            environment.insert(QStringLiteral("LSAN_OPTIONS"), QString(options).replace(named.captured(1), copy));
    }
    return environment;
}

}  // namespace

class StarvedTest : public QObject {
    Q_OBJECT

private slots:
    void worksWithFewThreads_data()
    {
        QTest::addColumn<Limit>("limit");
        QTest::addColumn<rlim_t>("value");
        // Room for the program's own memory, not for the threads it made at
        // start besides Qt's.
        QTest::newRow("250 MB of address space") << Limit::AddressSpace << rlim_t(250'000'000);
        // The main thread, Qt's connection to the display, its bus
        // connection and one thread for its painting.
        QTest::newRow("4 processes") << Limit::Processes << rlim_t(4);
    }
    void worksWithFewThreads()
    {
        QFETCH(Limit, limit);
        QFETCH(rlim_t, value);
#ifdef __SANITIZE_ADDRESS__
        if (limit == Limit::AddressSpace)
            QSKIP("the address sanitizer's shadow memory needs more address space than any such limit");
#endif
        if (limit == Limit::Processes && getuid() != 0)
            QSKIP("only root can start the program as a user with no other process");
        // That user reaches the program in a copy of its folder, the build's
        // lying maybe under root's home.
        QTemporaryDir folder;
        QVERIFY(copyProgramFolder(folder.path()));
        ProgramSession program(readableByThatUser(desktop.environment(), folder.path()),
                               folder.path() + QStringLiteral("/Livorada"));
        program.process().setChildProcessModifier([limit, value, user = loneUser()] {
            const rlimit low{value, value};
            if (limit == Limit::AddressSpace) {
                setrlimit(RLIMIT_AS, &low);
                return;
            }
            if (setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
                _exit(126);
            setrlimit(RLIMIT_NPROC, &low);
        });
        QVERIFY(program.start());

        // Topics: the aims picture, a text, the join form.
        for (const int topic : {int(TopicTable::PictureTopic), 2, main_window::JoinTopic}) {
            program.moveTo(main_window::captionPoint(topic));
            program.click(main_window::captionPoint(topic));
            const bool selected = waitUntil([&] {
                return main_window::barLook(program.screen(), program.mainGeometry().topLeft(), topic)
                    == main_window::BarLook::Selection;
            });
            QVERIFY2(selected, qPrintable(QStringLiteral("topic %1 not selected").arg(topic)));
        }
        program.saveScreenshot(QStringLiteral("01-join-form-") + QTest::currentDataTag());

        // The chooser, and the history window.
        program.moveTo(main_window::OpenGroupButton);
        program.click(main_window::OpenGroupButton);
        const std::optional<QString> chooser = waitForWindow(ChooserTitle);
        QVERIFY(chooser);
        QVERIFY(waitUntil([&] { return xdotool({"windowfocus", "--sync", *chooser}).isEmpty(); }));
        program.key("Escape");
        QVERIFY(waitForNoWindow(ChooserTitle));
        QVERIFY(main_window::roundTrip(program));
        program.moveTo(main_window::Icons[main_window::HistoryIcon].hover);
        program.click(main_window::Icons[main_window::HistoryIcon].hover);
        const std::optional<QString> history = waitForWindow(HistoryTitle);
        QVERIFY(history);
        program.saveScreenshot(QStringLiteral("02-history-") + QTest::currentDataTag());
        xdotool({"windowfocus", "--sync", *history});
        program.key("Escape");
        QVERIFY(waitForNoWindow(HistoryTitle));

        // The exit icon ends it.
        const QPoint exit = main_window::Icons[main_window::ExitIcon].hover;
        program.moveTo(exit);
        program.click(exit);
        QVERIFY(program.waitForExit());
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
    }

private:
    RecordingDesktop desktop;
};

QTEST_MAIN(StarvedTest)
#include "tst_e2e_starved.moc"
