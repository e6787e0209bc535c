// Without a display, or with a display that lacks the screen asked for, the
// program says so and ends with an error, instead of aborting inside the
// toolkit. Runs on an X server of its own (DISPLAY) for the missing screen.
#include <QProcess>
#include <QTest>

class NoDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void refusesToStart_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("message");
        QTest::newRow("no display set") << QString() << "cannot open the X display \"\"";
        QTest::newRow("no server there") << ":4242" << "cannot open the X display \":4242\"";
        const QString live = qEnvironmentVariable("DISPLAY");
        QTest::newRow("no such screen on a live server")
            << live + ".7" << "the X display \"" + live + ".7\" has no screen 7";
    }
    void refusesToStart()
    {
        QFETCH(QString, display);
        QFETCH(QString, message);
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "runs on an X server of its own");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (!display.isEmpty())
            env.insert("DISPLAY", display);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(LIVORADA_PROGRAM), {});
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // no abort
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(program.readAllStandardError());
        QVERIFY2(said.startsWith("Livorada: " + message + "; the program needs a graphical desktop."), qPrintable(said));
    }
};

QTEST_APPLESS_MAIN(NoDisplayTest)
#include "tst_no_display.moc"
