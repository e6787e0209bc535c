// The program left alone with a text field focused, in a text topic and in
// the join form: once the reader has left it for a while, its text cursor
// stops blinking and the program stops waking; the next key sets the cursor
// blinking again. Told from outside by the main thread's context switches,
// which a blinking cursor makes twice a blink.
#include "main_window_look.h"
#include "panels.h"
#include "program_session.h"
#include "program_test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QThread>

using namespace main_window;

namespace {

// How long the program must sleep through to count as at rest: six of Qt's
// cursor changes at its usual pace.
constexpr int RestWindowMs = 3000;

// In the join form's name field, clear of its text.
constexpr QPoint InNameField = PanelOrigin + QPoint(300, 28);

// The main thread's context switches so far (its id is the process's).
qint64 mainThreadSwitches(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/task/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    qint64 switches = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return switches;
}

// Whether the main thread woke at most once over the time given.
bool sleepsThrough(qint64 pid, int ms)
{
    const qint64 before = mainThreadSwitches(pid);
    QThread::msleep(static_cast<unsigned long>(ms));
    const qint64 after = mainThreadSwitches(pid);
    return before >= 0 && after - before <= 1;
}

}  // namespace

class RestTest : public ProgramTest {
    Q_OBJECT

public:
    RestTest() : ProgramTest(Background) {}

private slots:
    void restsAndWakes_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QPoint>("field");
        QTest::newRow("text topic") << 2 << TextArea;
        QTest::newRow("join form") << int(JoinTopic) << InNameField;
    }
    void restsAndWakes()
    {
        QFETCH(int, topic);
        QFETCH(QPoint, field);
        program->click(captionPoint(topic));
        program->click(field);
        const qint64 pid = program->process().processId();
        QVERIFY2(!sleepsThrough(pid, RestWindowMs), "no text cursor blinks in the field clicked");
        QVERIFY2(waitUntil([&] { return sleepsThrough(pid, RestWindowMs); }, 60000),
                 "the program never rests: its text cursor blinks on");
        program->key("End");
        QVERIFY2(!sleepsThrough(pid, RestWindowMs), "the text cursor does not blink again after a key");
    }
};

QTEST_MAIN(RestTest)
#include "tst_e2e_rest.moc"
