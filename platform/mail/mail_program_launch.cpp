#include "mail_program_launch.h"

#include "user_input_blocker.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

int resultOf(const QProcess &process)
{
    if (process.error() == QProcess::FailedToStart || process.exitStatus() == QProcess::CrashExit)
        return 1;
    return process.exitCode();
}

// The process object lives on until the program ends, then reaps it and goes:
// nothing kills the program, and no zombie stays behind.
void letRunOn(QProcess *process)
{
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

}  // namespace

int launchMailProgram(const QString &program, const QStringList &arguments,
                      std::chrono::milliseconds patience, bool *stillRunning)
{
    if (stillRunning)
        *stillRunning = false;
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    // Its messages go where ours go; nothing of it is read, so nothing can fill up.
    process->setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(patience, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    {
        const UserInputBlocker blocker;
        process->start();
        if (process->state() != QProcess::NotRunning)
            loop.exec();
    }

    if (process->state() != QProcess::NotRunning) {
        letRunOn(process);
        if (stillRunning)
            *stillRunning = true;
        return 0;
    }
    const int result = resultOf(*process);
    delete process;
    return result;
}
