/*
 * Runs handOverMail() against fake xdg-email programs and checks the result code, the time taken
 * and the processes left behind. Each test puts a fake's folder on PATH through ScopedPath, hands
 * a message over and then reads what the fake recorded. The fake has to be declared before the
 * path and outlive it, as its folder is what PATH names. Tests with a composer that stays open
 * must release it and see it reaped before they end.
 */
#include "child_processes.h"
#include "fake_xdg_email.h"
#include "mail/mail_handover.h"
#include "mail/mailto_uri.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(MailtoMessage)

namespace {

// Holds an ampersand, quotes, backslashes and CR LF, which a careless encoder or shell would
// change on the way.
const MailtoMessage someMessage{QStringLiteral("info@example.org"), QStringLiteral("Тема & \"кавычки\""),
                                QStringLiteral("Строка\r\nC:\\new\r\n"), std::nullopt};

enum class NoXdgEmail { EmptyFolder, NotExecutable, FolderOfThatName };

// The time bounds derive from this: a failed start has to return within 1000 ms, a quick end
// within 1900, and an open composer between 1900 and 4000. It has to match the wait in
// handOverMail().
constexpr int patienceMs = 2000;

}  // namespace

// What handOverMail makes of xdg-email's end, with stand-ins for xdg-email.
class HandOverResultTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void failsWithoutXdgEmail_data();
    void failsWithoutXdgEmail();
    void reportsAQuickEnd_data();
    void reportsAQuickEnd();
    void passesTheAddressAsTheOnlyArgument_data();
    void passesTheAddressAsTheOnlyArgument();
    void leavesAnOpenComposerRunning();
    void refusesASecondHandOverWhileWaiting();
};

void HandOverResultTest::init()
{
    // "QProcess: Destroyed while process ... is still running" among them.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
}

void HandOverResultTest::failsWithoutXdgEmail_data()
{
    QTest::addColumn<NoXdgEmail>("folderHolds");

    QTest::newRow("empty folder") << NoXdgEmail::EmptyFolder;
    QTest::newRow("a file that is not executable") << NoXdgEmail::NotExecutable;
    QTest::newRow("a folder of that name") << NoXdgEmail::FolderOfThatName;
}

void HandOverResultTest::failsWithoutXdgEmail()
{
    QFETCH(NoXdgEmail, folderHolds);

    QTemporaryDir emptyFolder;
    std::optional<FakeXdgEmail> fake;
    if (folderHolds == NoXdgEmail::NotExecutable)
        fake.emplace(FakeXdgEmail::withContent(FakeXdgEmail::script("exit 0"), false));
    if (folderHolds == NoXdgEmail::FolderOfThatName) {
        fake.emplace(FakeXdgEmail::withContent({}, true));
        const QString xdgEmail = QDir(fake->folder()).filePath(QStringLiteral("xdg-email"));
        // The file has to go first, since a folder cannot take a name already in use.
        QVERIFY(QFile::remove(xdgEmail));
        QVERIFY(QDir().mkdir(xdgEmail));
    }
    // PATH is this one folder, without the system's behind it, so an installed xdg-email cannot be
    // found instead.
    const ScopedPath path(fake ? fake->folder() : emptyFolder.path());
    // Compared with the list afterwards: a failed start may leave no child, not even a zombie.
    const QList<qint64> childrenBefore = childProcesses();

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(handOverMail(someMessage), 1);
    QVERIFY2(clock.elapsed() < patienceMs / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(childProcesses(), childrenBefore);
}

void HandOverResultTest::reportsAQuickEnd_data()
{
    QTest::addColumn<QByteArray>("content");  // of the stand-in
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("startsRecorded");

    const auto script = &FakeXdgEmail::script;
    QTest::newRow("handed over") << script("exit 0") << 0 << 1;
    QTest::newRow("syntax error") << script("exit 1") << 1 << 1;
    QTest::newRow("no method available") << script("exit 3") << 3 << 1;
    QTest::newRow("operation failed") << script("exit 4") << 4 << 1;
    QTest::newRow("other code") << script("exit 77") << 77 << 1;
    // Ends after about 1000 ms, well into the wait but before the 1900 ms limit.
    QTest::newRow("ends late but in time") << script("sleep 1; exit 7") << 7 << 1;
    // $$ is the script's own process id, so the shell dies by the signal. Such a death has no exit
    // code to pass on and is expected as 1.
    QTest::newRow("crash") << script("kill -SEGV $$") << 1 << 1;
    QTest::newRow("killed") << script("kill -KILL $$") << 1 << 1;
    // The signal ends the shell before it reaches exit 0, so success must not be reported.
    QTest::newRow("crash with exit status 0 otherwise") << script("kill -TERM $$; exit 0") << 1 << 1;
    // The file is executable but its interpreter does not exist, so no line of it runs and no
    // start is recorded.
    QTest::newRow("cannot start") << QByteArray("#!/nonexistent/interpreter\n") << 1 << 0;
    // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
    // the \x7f escape.
    QTest::newRow("not a program") << QByteArray("\x7f" "ELF garbage") << 1 << 0;
}

void HandOverResultTest::reportsAQuickEnd()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    QFETCH(int, startsRecorded);

    const FakeXdgEmail fake = FakeXdgEmail::withContent(content, true);
    // The system's PATH stays behind the folder because the scripts call commands such as sleep.
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(handOverMail(someMessage), result);
    // Staying under 1900 ms shows that the end was noticed and the wait not simply sat out.
    QVERIFY2(clock.elapsed() < patienceMs - 100, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(fake.pids().size(), startsRecorded);
    // Ended and reaped: nothing of it is left.
    for (qint64 pid : fake.pids())
        QCOMPARE(processState(pid), '\0');
}

void HandOverResultTest::passesTheAddressAsTheOnlyArgument_data()
{
    QTest::addColumn<MailtoMessage>("message");

    QTest::newRow("without attachment") << someMessage;
    MailtoMessage withAttachment = someMessage;
    // The blank at the end and the $(id) must arrive as plain text, neither trimmed nor run.
    withAttachment.attachment = QStringLiteral("/home/читатель/план; $(id).docx ");
    QTest::newRow("with attachment") << withAttachment;
    QTest::newRow("empty fields") << MailtoMessage{};
    // Leading dashes do no harm once the fields sit behind the mailto: prefix of a single
    // argument.
    QTest::newRow("looks like an option") << MailtoMessage{QStringLiteral("--help"), QStringLiteral("--body"),
                                                           QStringLiteral("-e"), std::nullopt};
}

void HandOverResultTest::passesTheAddressAsTheOnlyArgument()
{
    QFETCH(MailtoMessage, message);

    const FakeXdgEmail fake = FakeXdgEmail::exitingWith(0);
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));

    QCOMPARE(handOverMail(message), 0);
    // One start with one argument: the outer braces list the starts, the inner ones the arguments.
    QCOMPARE(fake.starts(), QList<QStringList>{{mailtoUri(message)}});
}

void HandOverResultTest::leavesAnOpenComposerRunning()
{
    const FakeXdgEmail fake = FakeXdgEmail::stayingOpen();
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(handOverMail(someMessage), 0);
    const qint64 waited = clock.elapsed();
    // The lower bound allows 100 ms of timer slack; the upper one catches a hand-over that waits
    // for the composer to close.
    QVERIFY2(waited >= patienceMs - 100 && waited < 2 * patienceMs, qPrintable(QString::number(waited)));

    QCOMPARE(fake.pids().size(), 1);
    const qint64 pid = fake.pids().constFirst();
    // Still a child of this process, which therefore has to collect it when it ends.
    QVERIFY(childProcesses().contains(pid));
    const char state = processState(pid);
    // Alive: running, asleep, or for a moment waiting on the disk; not a zombie, not stopped.
    QVERIFY2(state == 'S' || state == 'R' || state == 'D', QByteArray(1, state).constData());

    fake.release();
    QTRY_VERIFY_WITH_TIMEOUT(fake.endedOnItsOwn(pid), 10000);
    // Once it ends, it is reaped; no zombie stays behind.
    QTRY_VERIFY_WITH_TIMEOUT(reaped(pid), 10000);
    QVERIFY(!childProcesses().contains(pid));
}

void HandOverResultTest::refusesASecondHandOverWhileWaiting()
{
    const FakeXdgEmail fake = FakeXdgEmail::stayingOpen();
    const ScopedPath path(ScopedPath::withFirst(fake.folder()));

    // Empty until the nested call returns, so a call that never ran cannot pass for a result.
    std::optional<int> secondResult;
    const OnceStarted duringTheWait(fake, [&secondResult] { secondResult = handOverMail(someMessage); });
    QCOMPARE(handOverMail(someMessage), 0);
    // The nested call is refused with 1 and starts nothing, while the outer one still succeeds.
    QCOMPARE(secondResult, std::optional<int>(1));
    QCOMPARE(fake.pids().size(), 1);

    // Over now: the next hand-over goes ahead.
    const FakeXdgEmail quick = FakeXdgEmail::exitingWith(0);
    {
        const ScopedPath quickPath(ScopedPath::withFirst(quick.folder()));
        // The first composer is still open here: what blocks a hand-over is another one's wait,
        // not a running mail program.
        QCOMPARE(handOverMail(someMessage), 0);
        QCOMPARE(quick.pids().size(), 1);
    }

    const qint64 pid = fake.pids().constFirst();
    // The fake's folder goes away with it at the end of the test, so the script has to finish
    // before that.
    fake.release();
    QTRY_VERIFY_WITH_TIMEOUT(fake.endedOnItsOwn(pid), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(reaped(pid), 10000);
}

QTEST_GUILESS_MAIN(HandOverResultTest)
#include "tst_handover_result.moc"
