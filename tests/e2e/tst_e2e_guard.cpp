// Only one copy of the program runs: a second copy of the same program file,
// or of one whose name differs only in the case of the letters after the
// first, is refused. Another program's window that bears the program's title
// (a file manager's showing a folder so named) stops nothing.
#include "desktop/x11_window_list.h"
#include "program_session.h"
#include "recording_desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// A copy of the program under another file name, in a folder of its own.
QString copyOfProgram(const QTemporaryDir &dir, const QString &name)
{
    const QString copy = dir.filePath(name);
    QFile::copy(QStringLiteral(LIVORADA_PROGRAM), copy);
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    return copy;
}

// Starts a program and tells whether it was refused (its error box shows and,
// once answered, it ends with 0) or runs (its main window shows).
bool refused(ProgramSession &program)
{
    program.process().start(program.process().program().isEmpty() ? QStringLiteral(LIVORADA_PROGRAM)
                                                                   : program.process().program(),
                            {});
    const std::optional<QString> box = waitForWindowOf(program.process(), QStringLiteral("Error"), 15000);
    if (!box)
        return false;
    answerBox(*box);
    return program.waitForExit() && program.process().exitCode() == 0;
}

}  // namespace

class GuardTest : public QObject {
    Q_OBJECT

private slots:
    void copiesByName_data()
    {
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<bool>("isRefused");
        QTest::newRow("same file") << QString() << true;
        QTest::newRow("upper case after the first") << "LIVORADA" << true;
        QTest::newRow("other case after the first") << "LiVoRaDa" << true;
        QTest::newRow("name with a suffix after a dot") << "Livorada.copy" << true;
        QTest::newRow("first letter lower") << "livorada" << false;
        QTest::newRow("another name") << "Livorada2" << false;
    }
    void copiesByName()
    {
        QFETCH(QString, secondName);
        QFETCH(bool, isRefused);
        QTemporaryDir dir;
        ProgramSession first(desktop.environment());
        QVERIFY(first.start());

        const QString program = secondName.isEmpty() ? QStringLiteral(LIVORADA_PROGRAM)
                                                     : copyOfProgram(dir, secondName);
        ProgramSession second(desktop.environment(), program);
        if (isRefused) {
            second.process().setProgram(program);
            QVERIFY(refused(second));
            first.saveScreenshot("refused-" + QString(QTest::currentDataTag()).replace(u' ', u'-'));
        } else {
            // It runs: a second main window of the program's size comes up.
            second.process().start(program, {});
            QVERIFY(waitUntil([&] {
                int mainWindows = 0;
                for (const QString &window : findWindows(QStringLiteral("[Ll]ivorada2?")))
                    mainWindows += windowGeometry(window).size() == QSize(882, 451);
                return mainWindows == 2;
            }, 15000));
            QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
        }
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    void unownedWindowWithTheTitle_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("isRefused");
        QTest::newRow("another program's, hidden") << false << false << false;
        QTest::newRow("another program's, shown") << false << true << false;
        QTest::newRow("a copy's application window") << true << false << true;
    }
    void unownedWindowWithTheTitle()
    {
        QFETCH(bool, marked);
        QFETCH(bool, shown);
        QFETCH(bool, isRefused);
        QWindow stranger;
        stranger.setTitle(QStringLiteral("Livorada"));
        stranger.create();
        if (marked)
            markAsProgramWindow(stranger);
        if (shown)
            stranger.show();
        QGuiApplication::sync();
        ProgramSession program(desktop.environment());
        if (isRefused) {
            QVERIFY(refused(program));
        } else {
            QVERIFY(program.start());
            QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
        }
    }

    void ownedWindowWithTheTitleDoesNotCount()
    {
        QWindow owner;
        owner.setTitle(QStringLiteral("owner"));
        owner.show();  // a transient's owner must be on screen for the desktop to record it
        QWindow dialog;
        dialog.setTitle(QStringLiteral("Livorada"));
        dialog.setFlags(Qt::Dialog);  // only a dialog is recorded as its owner's
        dialog.setTransientParent(&owner);
        dialog.create();
        dialog.show();
        QGuiApplication::sync();
        ProgramSession program(desktop.environment());
        QVERIFY(program.start());
        QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
    }

private:
    RecordingDesktop desktop;
};

QTEST_MAIN(GuardTest)
#include "tst_e2e_guard.moc"
