#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// Temporary XDG folders in which a browser, a word processor and a mail
// composer of our own are the desktop's registered handlers. Each of them only
// records the arguments it was started with, one record per start. The system's
// own handlers are hidden; the system's MIME database stays visible.
class RecordingDesktop {
public:
    enum Handler { Browser = 1, WordProcessor = 2, MailComposer = 4, All = 7 };

    // How the mail composer is installed: under a name of its own; as
    // Thunderbird (its program named thunderbird), which xdg-email starts
    // itself with a -compose line of its own making in place of the address;
    // or as a mail program that was not running yet: it opens its composer
    // window (titled ComposerTitle, 600x400 in the middle of a 1280x1024
    // screen) three seconds after its start, and goes on running.
    enum class Composer { Plain, Thunderbird, OpeningLate };
    static inline const char ComposerTitle[] = "Composer of the test";

    // The handlers in lingering go on running after they have recorded, until
    // this desktop is gone (a minute at most), like a real program would.
    explicit RecordingDesktop(int handlers = All, int lingering = 0, Composer composer = Composer::Plain);

    // The variables a process needs to see this desktop.
    QProcessEnvironment environment() const;
    // Puts those variables into this process (before GIO or a launcher reads them).
    void applyToThisProcess() const;

    // The argument lists the handler was started with, oldest first.
    QList<QStringList> received(Handler handler) const;
    // Waits (bounded) until the handler has been started at least count times.
    bool waitForLaunches(Handler handler, int count, int timeoutMs = 10000) const;

    QString root() const { return dir_.path(); }

private:
    void writeHandler(Handler handler, const QString &id, const QString &fieldCode,
                      const QStringList &types, bool lingers, const QByteArray &afterRecording = {});
    QString recordFolder(Handler handler) const;

    QTemporaryDir dir_;
};
