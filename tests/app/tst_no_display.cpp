// Without a display, with a display that lacks the screen asked for, or with
// a platform plugin that cannot start, the program says so and ends with an
// error, instead of aborting inside the toolkit; on another platform that
// starts, it runs. Runs on an X server of its own (DISPLAY) for the missing screen.
#include <QProcess>
#include <QTest>

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void refusesToStart_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display set") << QString() << QString() << "cannot open the X display \"\"";
        QTest::newRow("no server there") << ":4242" << QString() << "cannot open the X display \":4242\"";
        const QString live = qEnvironmentVariable("DISPLAY");
        QTest::newRow("no such screen on a live server")
            << live + ".7" << QString() << "the X display \"" + live + ".7\" has no screen 7";
        // A platform other than X11 that cannot start, whatever the display.
        QTest::newRow("Wayland, no compositor") << live << "wayland" << "cannot start Qt's \"wayland\" platform";
        QTest::newRow("no such platform") << live << "nosuchplatform" << "cannot start Qt's \"nosuchplatform\" platform";
        QTest::newRow("a framebuffer not there") << live << "linuxfb:fb=/dev/nosuchfb"
                                                 << "cannot start Qt's \"linuxfb:fb=/dev/nosuchfb\" platform";
    }
    void refusesToStart()
    {
        QFETCH(QString, display);
        QFETCH(QString, platform);
        QFETCH(QString, message);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server of its own");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        if (!platform.isEmpty())
            env.insert("QT_QPA_PLATFORM", platform);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(LIVORADA_PROGRAM), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        // After what Qt itself said, if anything.
        const QString sentence = "Livorada: " + message + "; the program needs a graphical desktop.";
        QVERIFY2(said.startsWith(sentence) || said.contains(u'\n' + sentence), qPrintable(said));
    }

    // A platform other than X11 that starts (a reader's choice) runs the
    // program without the X11 parts: the start used to end in a crash at once,
    // flushing an X connection that platform does not have.
    void runsOnAnotherPlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen") << "offscreen";
        QTest::newRow("minimal") << "minimal";
    }
    void runsOnAnotherPlatform()
    {
        QFETCH(QString, platform);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(LIVORADA_PROGRAM), {});
        QVERIFY(program.waitForStarted(10000));
        // Still running a while later: what this checks is that it did not end.
        const bool ended = program.waitForFinished(3000);
        QVERIFY2(!ended, qPrintable(QStringLiteral("ended with %1 (%2): %3")
                                        .arg(program.exitCode())
                                        .arg(program.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                                        .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

QTEST_APPLESS_MAIN(NoDisplayTest)
#include "tst_no_display.moc"
