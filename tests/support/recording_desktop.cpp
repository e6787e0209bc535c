#include "recording_desktop.h"

#include "file_names.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QThread>

namespace {

// A plain desktop: the launchers take the generic, freedesktop way, and no
// browser or mailer of the user's is named to them.
constexpr const char *hiddenVariables[] = {
    "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
    "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "DESKTOP",
    "BROWSER", "MAILER", "DBUS_SESSION_BUS_ADDRESS"};

QString handlerName(RecordingDesktop::Handler handler)
{
    switch (handler) {
    case RecordingDesktop::Browser: return QStringLiteral("browser");
    case RecordingDesktop::WordProcessor: return QStringLiteral("writer");
    case RecordingDesktop::MailComposer: return QStringLiteral("mail");
    default: return QStringLiteral("none");
    }
}

void writeFile(const QString &path, const QByteArray &content, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// A program path as an Exec key wants it: in double quotes, with the characters
// that matter there escaped, and the backslashes doubled once more for the key's value.
// xdg-open takes the first word of Exec as it stands, quotes included, so a
// plain path stays unquoted; GIO understands either form.
QByteArray desktopEntryQuoted(const QString &program)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/_.+-]+$"));
    if (plain.match(program).hasMatch())
        return program.toUtf8();
    QByteArray quoted = "\"";
    for (const char c : program.toUtf8()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += "\\\\";
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

RecordingDesktop::RecordingDesktop(int handlers, int lingering, Composer composer)
{
    QDir root(dir_.path());
    for (const char *sub : {"config", "data/applications", "system", "records/browser",
                            "records/writer", "records/mail", "home", "runtime"})
        root.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(root.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Of the system's shared data only what tells a document's type and what a
    // desktop toolkit needs to start (its settings' schemas, icons, themes) is
    // seen; the system's handlers are not.
    for (const char *shared : {"mime", "glib-2.0", "icons", "themes"})
        QFile::link(QStringLiteral("/usr/share/") + QLatin1String(shared), root.filePath("system/") + QLatin1String(shared));

    writeFile(root.filePath("config/mimeapps.list"), "[Default Applications]\n");
    if (handlers & Browser)
        writeHandler(Browser, "livorada-test-browser", "%u",
                     {"x-scheme-handler/http", "x-scheme-handler/https", "text/html"},
                     lingering & Browser);
    if (handlers & WordProcessor)
        writeHandler(WordProcessor, "livorada-test-writer", "%f",
                     {"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
                     lingering & WordProcessor);
    if (handlers & MailComposer) {
        // xmessage stands in for the composer window; it goes with the handler.
        const QByteArray composerWindow = composer != Composer::OpeningLate
            ? QByteArray()
            : QByteArray("sleep 3\n"
                         "xmessage -title '") + ComposerTitle + "' -geometry 600x400+340+312 -buttons '' compose &\n"
                         "trap 'kill $!' EXIT\n";
        writeHandler(MailComposer, composer == Composer::Thunderbird ? "thunderbird" : "livorada-test-mail", "%u",
                     {"x-scheme-handler/mailto"}, (lingering & MailComposer) || composer == Composer::OpeningLate,
                     composerWindow);
    }
}

void RecordingDesktop::writeHandler(Handler handler, const QString &id, const QString &fieldCode,
                                    const QStringList &types, bool lingers, const QByteArray &afterRecording)
{
    QDir root(dir_.path());
    // Each start writes its arguments, separated by NUL bytes, to a file of its
    // own. The script finds its record folder from its own place, so that no
    // path has to be quoted inside it.
    const QString recorder = root.filePath("data/" + id);
    QByteArray script =
        "#!/bin/sh\n"
        "records=\"$(dirname \"$0\")/../records/" + handlerName(handler).toUtf8() + "\"\n"
        "out=\"$records/$(date +%s%N).$$\"\n"
        "printf '%s\\0' \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n"
        + afterRecording;
    if (lingers)
        script += "i=0\n"
                  "while [ -d \"$records\" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done\n";
    writeFile(recorder, script, true);
    writeFile(root.filePath("data/applications/" + id + ".desktop"),
              "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + "\nExec="
                  + desktopEntryQuoted(recorder) + " " + fieldCode.toUtf8()
                  + "\nMimeType=" + types.join(';').toUtf8() + ";\n");
    QFile list(root.filePath("config/mimeapps.list"));
    if (!list.open(QIODevice::Append))
        qFatal("cannot write %s", qPrintable(list.fileName()));
    for (const QString &type : types)
        list.write((type + "=" + id + ".desktop\n").toUtf8());
}

QString RecordingDesktop::recordFolder(Handler handler) const
{
    return QDir(dir_.path()).filePath("records/" + handlerName(handler));
}

QProcessEnvironment RecordingDesktop::environment() const
{
    QDir root(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root.filePath("home"));
    env.insert("XDG_CONFIG_HOME", root.filePath("config"));
    env.insert("XDG_DATA_HOME", root.filePath("data"));
    env.insert("XDG_DATA_DIRS", root.filePath("system"));
    env.insert("XDG_CONFIG_DIRS", root.filePath("system"));
    env.insert("XDG_RUNTIME_DIR", root.filePath("runtime"));
    env.insert("XDG_CACHE_HOME", root.filePath("home/.cache"));
    for (const char *name : hiddenVariables)
        env.remove(QString::fromLatin1(name));
    // Where no handler of ours is registered, xdg-open and xdg-email fall back to
    // $BROWSER, or without it to well-known browsers on PATH: one that refuses
    // stands in, so no browser of the system's is ever started.
    env.insert("BROWSER", "false");
    // No session bus, said outright: left unset, D-Bus would start one of its
    // own (where dbus-x11 is installed) and write it into the home folder.
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return env;
}

void RecordingDesktop::applyToThisProcess() const
{
    const QProcessEnvironment env = environment();
    for (const char *name : hiddenVariables)
        qunsetenv(name);
    for (const QString &key : env.keys())
        qputenv(key.toLocal8Bit().constData(), env.value(key).toLocal8Bit());
}

QList<QStringList> RecordingDesktop::received(Handler handler) const
{
    QList<QStringList> launches;
    QDir records(recordFolder(handler));
    for (const QString &name : records.entryList({"*"}, QDir::Files, QDir::Name)) {
        if (name.endsWith(".tmp"))
            continue;
        QFile file(records.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        QStringList args;
        // Kept as the program keeps file names, so that any bytes compare exactly.
        for (const QByteArray &arg : file.readAll().split('\0'))
            args << fileNameFromBytes(arg);
        args.removeLast();  // after the last NUL
        launches << args;
    }
    return launches;
}

bool RecordingDesktop::waitForLaunches(Handler handler, int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (received(handler).size() < count) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
