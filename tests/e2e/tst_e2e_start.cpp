// The program's start in odd surroundings: many copies started at the same
// instant, a program file whose name gives no title, a screen smaller than
// the window, a program folder whose name is not UTF-8 or is very long.
#include "main_window_look.h"
#include "panels.h"
#include "pictures.h"
#include "program_session.h"
#include "recording_desktop.h"
#include "windows.h"

#include <QClipboard>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QGuiApplication>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <map>
#include <memory>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

const QSize MainSize(882, 451);
// The largest scale at which the main window (882 wide) and the chooser (560
// high), with room for a frame (890x600), fit the tests' 1280x1024 screen.
constexpr double ScaleThatFits = std::min(1280.0 / 890, 1024.0 / 600);

// A copy of the program under another file name, in a folder of its own.
QString copyOfProgram(const QString &folder, const QString &name)
{
    const QString copy = folder + u'/' + name;
    QFile::copy(QStringLiteral(LIVORADA_PROGRAM), copy);
    QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner);
    return copy;
}

// The window of that process of the given size, if it shows one.
std::optional<QString> windowOfSize(qint64 pid, QSize size)
{
    for (const QString &window : findWindows(QStringLiteral(".*"))) {
        if (xdotool({"getwindowpid", window}).toLongLong() == pid && windowGeometry(window).size() == size)
            return window;
    }
    return std::nullopt;
}

// A top-level window with no title at all, as some programs make.
class UntitledWindow {
public:
    UntitledWindow()
    {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection_ = x11->connection();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));  // made
    }
    ~UntitledWindow()
    {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t window_ = 0;
};

// What each of the processes shows: "main" for its main window, else the
// title of a visible window of its own, if any.
std::map<qint64, QString> whatEachShows(const std::vector<pid_t> &pids)
{
    std::map<qint64, QString> shown;
    for (const QString &window : findWindows(QStringLiteral(".*"))) {
        const qint64 pid = xdotool({"getwindowpid", window}).toLongLong();
        if (std::find(pids.begin(), pids.end(), pid) == pids.end())
            continue;
        if (windowGeometry(window).size() == MainSize)
            shown[pid] = QStringLiteral("main");
        else if (!shown.count(pid))
            shown[pid] = windowTitle(window);
    }
    return shown;
}

// Copies of the program let go all at once: each, once forked, waits for the
// gate to open before it becomes the program.
class GatedCopies {
public:
    GatedCopies(int count, const QProcessEnvironment &environment)
    {
        QStringList variables = environment.toStringList();
        variables << "DISPLAY=" + qEnvironmentVariable("DISPLAY");
        for (const QString &variable : variables)
            environment_.push_back(variable.toLocal8Bit());
        std::vector<char *> envp;
        for (QByteArray &variable : environment_)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        QByteArray program(LIVORADA_PROGRAM);
        char *argv[] = {program.data(), nullptr};
        int gate[2];
        QVERIFY(pipe2(gate, O_CLOEXEC) == 0);
        for (int i = 0; i < count; ++i) {
            const pid_t pid = fork();
            QVERIFY(pid >= 0);
            if (pid == 0) {
                ::close(gate[1]);  // the end comes when the test closes its own
                char go;
                while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
                }
                execve(argv[0], argv, envp.data());
                _exit(127);
            }
            pids.push_back(pid);
        }
        ::close(gate[0]);
        gateEnd_ = gate[1];
    }
    ~GatedCopies()
    {
        open();
        for (const pid_t pid : pids) {
            if (std::find(reaped_.begin(), reaped_.end(), pid) == reaped_.end()) {  // not reaped: the id is still this child's
                ::kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    }
    void open()
    {
        if (gateEnd_ >= 0)
            ::close(gateEnd_);  // every copy reads the end of the pipe at once
        gateEnd_ = -1;
    }
    // Waits (bounded) for the copy to end; its exit code, or -1.
    int exitCode(size_t copy)
    {
        int status = 0;
        const bool ended = waitUntil([&] { return waitpid(pids[copy], &status, WNOHANG) == pids[copy]; });
        if (!ended)
            return -1;
        reaped_.push_back(pids[copy]);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<pid_t> pids;

private:
    std::vector<QByteArray> environment_;
    std::vector<pid_t> reaped_;  // their ids may be another process's by now
    int gateEnd_ = -1;
};

}  // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void copiesStartedAtOnce_data()
    {
        // Which copies collide differs from try to try: three tries of twenty.
        QTest::addColumn<int>("round");
        for (int round = 1; round <= 3; ++round)
            QTest::addRow("round %d", round) << round;
    }
    void copiesStartedAtOnce()
    {
        QFETCH(int, round);
        // Exactly one runs; every other one shows the "already open" box
        // and, once it is answered, ends.
        constexpr int copies = 20;
        GatedCopies gated(copies, desktop.environment());
        gated.open();

        // Each copy either shows its main window or its error box.
        std::vector<size_t> running, refused;
        std::map<qint64, QString> shown;
        const bool allShow = waitUntil([&] {
            shown = whatEachShows(gated.pids);
            running.clear();
            refused.clear();
            for (size_t i = 0; i < copies; ++i) {
                const QString what = shown.count(gated.pids[i]) ? shown[gated.pids[i]] : QString();
                if (what == "main")
                    running.push_back(i);
                else if (what == "Error")
                    refused.push_back(i);
            }
            return running.size() + refused.size() == copies;
        }, 60000);
        QVERIFY2(allShow, qPrintable(QStringLiteral("%1 run, %2 refused").arg(running.size()).arg(refused.size())));
        QCOMPARE(int(running.size()), 1);
        saveScreenshot(QStringLiteral("01-copies-started-at-once-%1").arg(round));

        // The boxes lie one upon another, and the main window may lie above
        // them all: each is brought to the top before it is answered.
        for (int left = copies - 1; left > 0; --left) {
            const std::optional<QString> box = waitForWindow(QStringLiteral("Error"));
            QVERIFY(box);
            if (qEnvironmentVariableIsSet("LIVORADA_WM"))
                xdotool({"windowactivate", "--sync", *box});
            else
                xdotool({"windowraise", *box});
            answerBox(*box);
            QVERIFY(waitUntil([&] { return findWindows(QStringLiteral("Error")).size() < left; }));
        }
        for (const size_t i : refused)
            QCOMPARE(gated.exitCode(i), 0);
        QVERIFY(windowOfSize(gated.pids[running.front()], MainSize));
        QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
        // The next round starts with no copy running.
        ::kill(gated.pids[running.front()], SIGTERM);
        gated.exitCode(running.front());  // ended by the signal
        QVERIFY(waitForNoWindow(QStringLiteral("Livorada")));
    }

    void programFileWithoutTitle()
    {
        // ".Livorada" has no title, and so is no copy of anything: it starts
        // beside untitled windows and beside a running Livorada.
        const UntitledWindow untitled;
        ProgramSession running(desktop.environment());
        QVERIFY(running.start());
        QTemporaryDir dir;
        ProgramSession hidden(desktop.environment(), copyOfProgram(dir.path(), QStringLiteral(".Livorada")));
        QVERIFY(hidden.start());
        QVERIFY(findWindows(QStringLiteral("Error")).isEmpty());
        hidden.saveScreenshot("02-program-file-without-title");
    }

    // The desktop's scale as it is, from Xft.dpi or from Qt's variables,
    // Started with a low soft limit on open files (ulimit -n 20), the program
    // raises it to the hard limit.
    void lowOpenFileLimitRaised()
    {
        rlimit own{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &own), 0);
        QVERIFY2(own.rlim_max > 20, "a hard limit above the low one");
        ProgramSession program(desktop.environment());
        program.process().setChildProcessModifier([hard = own.rlim_max] {
            const rlimit low{20, hard};
            setrlimit(RLIMIT_NOFILE, &low);
        });
        QVERIFY(program.start());
        QFile limits(QStringLiteral("/proc/%1/limits").arg(program.process().processId()));
        QVERIFY(limits.open(QIODevice::ReadOnly));
        const QString table = QString::fromLatin1(limits.readAll());
        const QRegularExpressionMatch row =
            QRegularExpression(QStringLiteral("Max open files\\s+(\\S+)\\s+(\\S+)")).match(table);
        QVERIFY2(row.hasMatch(), qPrintable(table));
        QCOMPARE(row.captured(1), row.captured(2));
    }

    // Where even the hard limit is low, the program still paints its windows,
    // and the file picker, which would need more descriptors than are left,
    // gives way to a box saying so; the program goes on.
    void lowHardOpenFileLimit()
    {
        ProgramSession program(desktop.environment());
        // Room for the program itself (and a sanitizer's runtime), not for the picker.
        program.process().setChildProcessModifier([] {
            const rlimit low{48, 48};
            setrlimit(RLIMIT_NOFILE, &low);
        });
        QVERIFY(program.start());
        // The caption picks its topic as the pointer moves onto it.
        program.moveTo(ClearOfControls);
        program.moveTo(main_window::captionPoint(main_window::JoinTopic));
        program.click(main_window::captionPoint(main_window::JoinTopic));
        QVERIFY(waitUntil([&] { return program.pixel(PanelWhiteSpot) == QColor(Qt::white); }));
        program.moveTo(main_window::AttachButton);
        program.click(main_window::AttachButton);
        const std::optional<QString> box = waitForWindowOf(program.process(), QStringLiteral("Error"), 30000);
        QVERIFY(box);
        program.saveScreenshot("03-no-file-picker-with-20-descriptors");
        answerBox(*box);
        QVERIFY(waitForNoWindow(QStringLiteral("Error")));
        QVERIFY(findWindows(QStringLiteral("Открыть")).isEmpty());
        QCOMPARE(program.process().state(), QProcess::Running);
    }

    // brought down where the largest windows, the main window (882 wide) and
    // the chooser (560 high), with room for a frame (890x600), would not fit
    // the screen (1280x1024 here) to the largest scale at which they do.
    void scaleAsTheDesktopAsks_data()
    {
        QTest::addColumn<QString>("xftDpi");  // empty: no X resources
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("scale");
        const double fits = ScaleThatFits;
        QTest::newRow("Xft.dpi 120") << "120" << "" << "" << 1.25;
        QTest::newRow("Xft.dpi 144, the main window too wide") << "144" << "" << "" << fits;
        QTest::newRow("Xft.dpi 168") << "168" << "" << "" << fits;
        QTest::newRow("QT_SCREEN_SCALE_FACTORS 1.4") << "" << "QT_SCREEN_SCALE_FACTORS" << "1.4" << 1.4;
        QTest::newRow("QT_SCALE_FACTOR 2") << "" << "QT_SCALE_FACTOR" << "2" << fits;
    }
    void scaleAsTheDesktopAsks()
    {
        QFETCH(QString, xftDpi);
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(double, scale);
        QVERIFY(windows::setXftDpi(xftDpi));
        QProcessEnvironment environment = desktop.environment();
        if (!variable.isEmpty())
            environment.insert(variable, value);
        ProgramSession program(environment);
        program.process().start(QStringLiteral(LIVORADA_PROGRAM), {});
        const QSize expected(qRound(MainSize.width() * scale), qRound(MainSize.height() * scale));
        std::optional<QString> window;
        const bool shown =
            waitUntil([&] { return bool(window = windowOfSize(program.process().processId(), expected)); }, 15000);
        program.saveScreenshot("03-scale-" + QString(QTest::currentDataTag()).replace(u' ', u'-'));
        windows::setXftDpi({});
        QVERIFY2(shown, qPrintable(QStringLiteral("no window of %1x%2").arg(expected.width()).arg(expected.height())));
    }

    // The program changes its environment (the platform, a lowered scale)
    // while it is still its only thread: glibc's setenv may move the table of
    // variables while another thread reads it. A library loaded into it
    // records each change and the threads at that moment.
    void environmentChangedBeforeAnyThread_data()
    {
        QTest::addColumn<QString>("xftDpi");
        QTest::addColumn<QStringList>("changed");  // what must be among the changes
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("startupId");  // a launcher's name for the start, if any
        const double fits = ScaleThatFits;
        QTest::newRow("platform chosen") << "" << QStringList{"setenv QT_QPA_PLATFORM"} << 1.0 << "";
        QTest::newRow("platform chosen, scale lowered")
            << "168" << QStringList{"setenv QT_QPA_PLATFORM", "setenv QT_SCALE_FACTOR"} << fits << "";
        QTest::newRow("started by a launcher")
            << "" << QStringList{"setenv QT_QPA_PLATFORM", "unsetenv DESKTOP_STARTUP_ID"} << 1.0 << "launcher_TIME42";
    }
    void environmentChangedBeforeAnyThread()
    {
        QFETCH(QString, xftDpi);
        QFETCH(QStringList, changed);
        QFETCH(double, scale);
        QFETCH(QString, startupId);
        QVERIFY(windows::setXftDpi(xftDpi));
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("changes"));
        QProcessEnvironment environment = desktop.environment();
        environment.insert("LD_PRELOAD", QStringLiteral(ENVIRONMENT_CHANGES));
        environment.insert("ENVIRONMENT_CHANGES_FILE", record);
        if (!startupId.isEmpty())
            environment.insert("DESKTOP_STARTUP_ID", startupId);
        // A sanitized program's runtime would rather come first.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        environment.insert("ASAN_OPTIONS", (sanitizer.isEmpty() ? "" : sanitizer + ':') + "verify_asan_link_order=0");
        ProgramSession program(environment);
        program.process().start(QStringLiteral(LIVORADA_PROGRAM), {});
        const QSize expected(qRound(MainSize.width() * scale), qRound(MainSize.height() * scale));
        // Once the main window shows, Qt has made its start too.
        const bool shown = waitUntil([&] { return bool(windowOfSize(program.process().processId(), expected)); }, 15000);
        windows::setXftDpi({});
        QVERIFY2(shown, qPrintable(QStringLiteral("no window of %1x%2").arg(expected.width()).arg(expected.height())));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QStringList changes, withThreads;
        for (const QString &line : lines) {
            const qsizetype last = line.lastIndexOf(u' ');
            changes << line.left(last);
            if (line.mid(last + 1) != QLatin1String("1"))
                withThreads << line;
        }
        for (const QString &change : changed)
            QVERIFY2(changes.contains(change), qPrintable(change + " not among: " + lines.join(", ")));
        QVERIFY2(withThreads.isEmpty(), qPrintable("made beside other threads (the count last): " + withThreads.join(", ")));
    }

    // A launcher that started the program hears from it once its window is
    // up: "remove: ID=" and its name for the start, a blank in it escaped.
    void launcherToldOfTheStart()
    {
        xcb_connection_t *listener = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(listener));
        const auto atom = [listener](const char *name) {
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                listener, xcb_intern_atom(listener, 0, uint16_t(std::strlen(name)), name), nullptr);
            const xcb_atom_t found = reply ? reply->atom : 0;
            std::free(reply);
            return found;
        };
        const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
        const xcb_atom_t more = atom("_NET_STARTUP_INFO");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(listener)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(listener, root, XCB_CW_EVENT_MASK, &mask);
        std::free(xcb_get_input_focus_reply(listener, xcb_get_input_focus(listener), nullptr));  // listening now

        QProcessEnvironment environment = desktop.environment();
        environment.insert("DESKTOP_STARTUP_ID", "my launcher_TIME42");
        ProgramSession program(environment);
        QVERIFY(program.start());
        // The message comes in pieces; it ends with a nul byte.
        QByteArray message;
        const bool whole = waitUntil([&] {
            while (xcb_generic_event_t *event = xcb_poll_for_event(listener)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *piece = reinterpret_cast<const xcb_client_message_event_t *>(event);
                    if (piece->type == begin)
                        message.clear();
                    if (piece->type == begin || piece->type == more)
                        message.append(reinterpret_cast<const char *>(piece->data.data8), 20);
                }
                std::free(event);
            }
            return message.contains('\0');
        });
        xcb_disconnect(listener);
        QVERIFY2(whole, message.constData());
        QCOMPARE(QByteArray(message.constData()), QByteArray("remove: ID=my\\ launcher_TIME42"));
    }

    // At scale 2 on a screen that holds the window (the variant registered
    // with a 2048x1280 screen), the pictures are the @2x ones, from their
    // file in the program folder: the history icon and the aims poster.
    void doubleSizePicturesFromTheirFile()
    {
        if (QGuiApplication::primaryScreen()->size().width() < 2 * MainSize.width() + 100)
            QSKIP("needs a screen that holds the window at scale 2 (the double-size run)");
        QProcessEnvironment environment = desktop.environment();
        environment.insert("QT_SCALE_FACTOR", "2");
        ProgramSession program(environment);
        program.process().start(QStringLiteral(LIVORADA_PROGRAM), {});
        std::optional<QString> window;
        QVERIFY(waitUntil([&] { return bool(window = windowOfSize(program.process().processId(), MainSize * 2)); }, 15000));
        const QRect geometry = windowGeometry(*window);
        const QImage poster = pictures::artwork(QStringLiteral("topic1_aims@2x.bmp"));
        const QPoint posterAt = geometry.topLeft() + 2 * QPoint(320, 116);
        const bool shown = waitUntil([&] {
            const QImage shot = program.screen();
            return pictures::shows(shot, geometry.topLeft() + 2 * QPoint(15, 10),
                                   pictures::artwork(QStringLiteral("history_rest@2x.bmp")))
                && pictures::shows(shot, posterAt, poster);
        });
        program.saveScreenshot("03-double-size-pictures");
        QVERIFY(shown);
    }

    // The program copied with its texts into a folder named in Windows-1251
    // bytes (an archive made on Windows, unpacked here), or deeper than any
    // path the system takes in one call, shows its texts from there.
    void programInOddFolder_data()
    {
        QTest::addColumn<QByteArrayList>("folders");
        QTest::newRow("named in Windows-1251") << QByteArrayList{"\xcb\xe8\xe2\xee\xf0\xe0\xe4\xe0"};
        QByteArrayList deep;
        for (int i = 0; i < 20; ++i)
            deep << QByteArray(250, 'd');
        QTest::newRow("longer than PATH_MAX") << deep;
    }
    void programInOddFolder()
    {
        QFETCH(QByteArrayList, folders);
        QTemporaryDir dir;
        // Made and filled folder by folder, as no path this long can be used at once.
        int folder = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY);
        for (const QByteArray &part : folders + QByteArrayList{"text"}) {
            if (part == "text") {
                QFile program(QStringLiteral(LIVORADA_PROGRAM));
                QVERIFY(program.open(QIODevice::ReadOnly));
                QVERIFY(writeFileAt(folder, "Livorada", program.readAll(), 0700));
            }
            QVERIFY(::mkdirat(folder, part.constData(), 0700) == 0);
            const int next = ::openat(folder, part.constData(), O_PATH | O_DIRECTORY);
            ::close(folder);
            QVERIFY((folder = next) >= 0);
        }
        const QString line = QStringLiteral("Текст из папки программы");
        QVERIFY(writeFileAt(folder, "about us.txt", QStringEncoder("windows-1251").encode(line), 0600));
        ::close(folder);

        // Started from its folder, reached step by step.
        ProgramSession program(desktop.environment(), QStringLiteral("./Livorada"));
        const QByteArray base = QFile::encodeName(dir.path());
        program.process().setChildProcessModifier([&base, &folders] {
            if (::chdir(base.constData()) != 0)
                _exit(126);
            for (const QByteArray &part : folders) {
                if (::chdir(part.constData()) != 0)
                    _exit(126);
            }
        });
        QVERIFY(program.start());
        QCOMPARE(windowTitle(program.mainWindow()), QStringLiteral("Livorada"));
        program.click(main_window::captionPoint(2));  // the second topic's caption: "about us.txt"
        program.moveTo({500, 300});
        program.press(3);  // gives the text area the keyboard, without a move
        program.release(3);
        xdotool({"windowfocus", "--sync", program.mainWindow()});
        QGuiApplication::clipboard()->clear();
        program.key("ctrl+a");
        program.key("ctrl+c");
        QString copied;
        const bool copiedSome = waitUntil([&] { return !(copied = clipboardText()).isEmpty(); }, 5000);
        program.saveScreenshot("04-program-in-odd-folder-" + QString(QTest::currentDataTag()).replace(u' ', u'-'));
        // The temporary folder's own clean-up stops at the length limit.
        QProcess::execute(QStringLiteral("rm"), {"-rf", "--", dir.path()});
        QVERIFY(copiedSome);
        QCOMPARE(copied.trimmed(), line);
    }

private:
    static bool writeFileAt(int folder, const char *name, const QByteArray &bytes, mode_t mode)
    {
        const int file = ::openat(folder, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        const bool written = file >= 0 && ::write(file, bytes.constData(), size_t(bytes.size())) == bytes.size();
        if (file >= 0)
            ::close(file);
        return written;
    }

    static void saveScreenshot(const QString &name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(artefactsFolder() + u'/' + name + ".png");
    }

    RecordingDesktop desktop;
};

QTEST_MAIN(StartTest)
#include "tst_e2e_start.moc"
