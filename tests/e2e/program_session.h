#pragma once

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// The real program on the test's X server, watched and driven from outside as
// a reader would: windows found by title, the real pointer and keyboard moved
// with xdotool, the screen read back in pixels.
class ProgramSession {
public:
    // Starts the executable with the given environment (a recording desktop's),
    // or a command that ends in it (a launcher that execs it) with its arguments.
    explicit ProgramSession(const QProcessEnvironment &environment,
                            const QString &program = QStringLiteral(LIVORADA_PROGRAM),
                            const QStringList &arguments = {});
    ~ProgramSession();

    // Starts it and waits (bounded) for its main window to be on screen, of
    // the main window's size at the scale the desktop asks for.
    bool start(QSize mainSize = QSize(882, 451));
    QProcess &process() { return process_; }
    const QProcess &processHandle() const { return process_; }
    bool waitForExit(int timeoutMs = 10000);

    // The main window's X id and its place on the screen.
    QString mainWindow() const { return mainWindow_; }
    QRect mainGeometry() const;

    // Pointer and keyboard, at points of the main window.
    void moveTo(QPoint windowPoint) const;
    void click(QPoint windowPoint, int button = 1) const;
    void press(int button = 1) const;
    void release(int button = 1) const;
    void moveToScreen(QPoint screenPoint) const;
    void type(const QString &text) const;
    void key(const QString &keys) const;  // xdotool key names, e.g. "Return", "ctrl+a"

    QImage screen() const;
    QColor pixel(QPoint windowPoint) const;
    // Saves a screenshot of the whole screen into the artefacts folder.
    void saveScreenshot(const QString &name) const;

private:
    QProcess process_;
    QString program_;
    QStringList arguments_;
    QString mainWindow_;
};

// Copies the built program folder (the executable, both resource files, the
// texts) into the folder `to`, made readable by anyone: a test that runs the
// program as another user cannot reach the build folder where it lies under
// root's home.
bool copyProgramFolder(const QString &to);

// Runs the program with the arguments to its end (bounded), its output passed
// on; whether it ended well.
bool runs(const QString &program, const QStringList &arguments);

// Runs xdotool with the arguments and returns what it printed.
QString xdotool(const QStringList &arguments);

// The visible windows whose title matches the pattern exactly (a regular expression).
QStringList findWindows(const QString &titlePattern);
// Waits (bounded) until such a window shows; its X id.
std::optional<QString> waitForWindow(const QString &titlePattern, int timeoutMs = 10000);
// The same for a window of that process only.
std::optional<QString> waitForWindowOf(const QProcess &process, const QString &titlePattern, int timeoutMs = 10000);
bool waitForNoWindow(const QString &titlePattern, int timeoutMs = 10000);
QRect windowGeometry(const QString &window);  // the window's own area on the screen, without a frame
QString windowTitle(const QString &window);
// The class part of the window's WM_CLASS, which docks match with a menu
// entry's StartupWMClass; empty for none.
QString windowClass(const QString &window);
// The window its WM_TRANSIENT_FOR names, as an id like xdotool's; empty for none.
QString ownerOf(const QString &window);
bool windowExists(const QString &window);

// The real pointer: where it is on the screen, and moving it there.
QPoint pointerPosition();
void movePointer(QPoint screenPoint);
// The pointer brought to a point for a click there (see the definition).
void movePointerForClick(QPoint screenPoint);
// Whether the program runs nested (weston's XWayland), where a press can
// still be lost on its way to the window (see movePointerForClick).
bool pressesMayBeLost();

// The X display whose keyboard the reader types on (the outer one when nested).
QString keyboardDisplay();

// The whole screen as the reader sees it.
QImage screenImage();

// Answers a message box as a reader would: a click into it (which gives it
// the keyboard, with or without a window manager), then Return for its OK.
void answerBox(const QString &box);

// Polls the condition until it holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// The clipboard's text, read as another program would.
QString clipboardText();

// Where the screenshots of this run go: ARTEFACTS_DIR (set by the build) /
// the test's name and the window manager case.
QString artefactsFolder();
