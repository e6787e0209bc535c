// halt() ends the process at once with exit code 0: what stdio holds goes out,
// but no code after the call, no exit handler and no destructor runs. A second
// process of this executable (started with --halt) does it.

#include "desktop/qt_desktop_services.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

struct TellsOfItsEnd {
    ~TellsOfItsEnd() { std::printf(" destructor ran"); }
};

int haltAfterWriting(int argc, char **argv, bool inEventLoop)
{
    static TellsOfItsEnd staticObject;
    std::atexit([] { std::printf(" exit handler ran"); });
    QApplication app(argc, argv);
    TellsOfItsEnd localObject;
    QtDesktopServices desktop(QStringLiteral("Ливорада"));
    // No line end: the text stays in stdio's buffer until something flushes it.
    const auto halt = [&desktop] {
        std::printf("before halt");
        desktop.halt();
    };
    if (inEventLoop) {
        QTimer::singleShot(0, halt);
        app.exec();
    } else {
        halt();
    }
    std::printf(" after halt");
    return 3;
}

}  // namespace

class HaltTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsAtOnceWithCodeZero_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("inside the event loop") << "--halt-in-loop";
        QTest::newRow("before the event loop") << "--halt";
    }
    void endsAtOnceWithCodeZero()
    {
        QFETCH(QString, where);
        QProcess halting;
        halting.start(QCoreApplication::applicationFilePath(), {where});
        QVERIFY(halting.waitForFinished(20000));
        QCOMPARE(halting.exitStatus(), QProcess::NormalExit);
        QCOMPARE(halting.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(halting.readAllStandardOutput()), QStringLiteral("before halt"));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--halt-in-loop") == 0)
        return haltAfterWriting(argc, argv, true);
    if (argc > 1 && qstrcmp(argv[1], "--halt") == 0)
        return haltAfterWriting(argc, argv, false);
    QCoreApplication app(argc, argv);
    HaltTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_halt.moc"
