#include "program_session.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <xcb/xcb.h>

#include <memory>

namespace {

// Under a nested desktop (weston) the real pointer and keyboard, and the
// picture the reader sees, are those of the outer X server, where the inner
// screen's corner lies at the offset given.
QString pointerDisplay()
{
    return qEnvironmentVariable("LIVORADA_POINTER_DISPLAY");
}

QPoint screenOffset()
{
    const QStringList xy = qEnvironmentVariable("LIVORADA_SCREEN_OFFSET").split(u',');
    return xy.size() == 2 ? QPoint(xy[0].toInt(), xy[1].toInt()) : QPoint();
}

bool drivesPointerOrKeyboard(const QStringList &arguments)
{
    static const QStringList commands{"mousemove", "click", "mousedown", "mouseup", "getmouselocation",
                                      "key",       "keydown", "keyup",   "type"};
    return !arguments.isEmpty() && commands.contains(arguments.first());
}

using Connection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)>;
template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, void (*)(void *)>;

// Paints the window and all it holds where they stand on the screen, in
// stacking order: what a compositor shows, without the pointer it draws on
// top (a frame of 32 bits is blended, its shadow included).
void paintWindowTree(xcb_connection_t *connection, xcb_window_t window, QPoint at, QPainter &painter)
{
    const ReplyOf<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), free);
    const ReplyOf<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), free);
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE
        || attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT)
        return;
    const QPoint corner = at + QPoint(geometry->x + geometry->border_width, geometry->y + geometry->border_width);
    const ReplyOf<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                                          geometry->height, ~0u),
                            nullptr),
        free);
    if (image && (image->depth == 24 || image->depth == 32)) {
        const QImage picture(xcb_get_image_data(image.get()), geometry->width, geometry->height,
                             image->depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        painter.drawImage(corner, picture);
    }
    const ReplyOf<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), free);
    if (!tree)
        return;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        paintWindowTree(connection, children[i], corner, painter);
}

// The nested screen as the desktop shows it: the outer server's picture of
// the desktop (its panel and background), with the program's server's windows
// painted over it from their own contents, so the pointer weston draws into
// its picture is left out.
QImage nestedScreen(const QString &outerDisplay, QPoint offset, QSize size)
{
    const QByteArray outerName = outerDisplay.toLocal8Bit();
    const Connection outer(xcb_connect(outerName.constData(), nullptr), xcb_disconnect);
    const Connection inner(xcb_connect(nullptr, nullptr), xcb_disconnect);
    if (xcb_connection_has_error(outer.get()) || xcb_connection_has_error(inner.get()))
        return {};
    const xcb_screen_t *outerRoot = xcb_setup_roots_iterator(xcb_get_setup(outer.get())).data;
    const ReplyOf<xcb_get_image_reply_t> desktop(
        xcb_get_image_reply(outer.get(),
                            xcb_get_image(outer.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, outerRoot->root, offset.x(),
                                          offset.y(), size.width(), size.height(), ~0u),
                            nullptr),
        free);
    if (!desktop || desktop->depth != 24)
        return {};
    QImage screen = QImage(xcb_get_image_data(desktop.get()), size.width(), size.height(), QImage::Format_RGB32).copy();
    QPainter painter(&screen);
    const xcb_screen_t *innerRoot = xcb_setup_roots_iterator(xcb_get_setup(inner.get())).data;
    const ReplyOf<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(inner.get(), xcb_query_tree(inner.get(), innerRoot->root), nullptr), free);
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            paintWindowTree(inner.get(), children[i], QPoint(), painter);
    }
    return screen;
}

}  // namespace

// How many buttons xdotool holds down: while one is, the desktop may hold the
// pointer for a move of its own, and the program's server sees no motion.
static int buttonsHeld = 0;

bool runs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QString xdotool(const QStringList &arguments)
{
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("mousedown"))
        ++buttonsHeld;
    else if (!arguments.isEmpty() && arguments.first() == QLatin1String("mouseup"))
        buttonsHeld = qMax(0, buttonsHeld - 1);
    QProcess tool;
    if (drivesPointerOrKeyboard(arguments) && !pointerDisplay().isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", pointerDisplay());
        tool.setProcessEnvironment(env);
    }
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // A slower build (the sanitizers') gets proportionally longer.
    static const int scale = qMax(1, qEnvironmentVariableIntValue("LIVORADA_TIMEOUT_SCALE"));
    QDeadlineTimer deadline(qint64(timeoutMs) * scale);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

QStringList findWindows(const QString &titlePattern)
{
    const QString found = xdotool({"search", "--onlyvisible", "--name", "^" + titlePattern + "$"});
    return found.isEmpty() ? QStringList() : found.split(u'\n');
}

std::optional<QString> waitForWindow(const QString &titlePattern, int timeoutMs)
{
    QStringList windows;
    if (!waitUntil([&] { return !(windows = findWindows(titlePattern)).isEmpty(); }, timeoutMs))
        return std::nullopt;
    return windows.last();
}

std::optional<QString> waitForWindowOf(const QProcess &process, const QString &titlePattern, int timeoutMs)
{
    const QString pid = QString::number(process.processId());
    std::optional<QString> found;
    waitUntil([&] {
        for (const QString &window : findWindows(titlePattern)) {
            if (xdotool({"getwindowpid", window}) == pid) {
                found = window;
                return true;
            }
        }
        return false;
    }, timeoutMs);
    return found;
}

bool waitForNoWindow(const QString &titlePattern, int timeoutMs)
{
    return waitUntil([&] { return findWindows(titlePattern).isEmpty(); }, timeoutMs);
}

QRect windowGeometry(const QString &window)
{
    // xwininfo, not xdotool: under a window manager's frame xdotool adds the
    // window's offset inside the frame once more.
    QProcess tool;
    tool.start(QStringLiteral("xwininfo"), {"-id", window});
    tool.waitForFinished(10000);
    QRect geometry;
    for (const QString &line : QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n')) {
        const QString name = line.section(u':', 0, 0).trimmed();
        const int value = line.section(u':', 1).trimmed().toInt();
        if (name == "Absolute upper-left X")
            geometry.moveLeft(value);
        else if (name == "Absolute upper-left Y")
            geometry.moveTop(value);
        else if (name == "Width")
            geometry.setWidth(value);
        else if (name == "Height")
            geometry.setHeight(value);
    }
    return geometry;
}

bool windowExists(const QString &window)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {"getwindowname", window});
    tool.waitForFinished(10000);
    return tool.exitCode() == 0;
}

QString windowTitle(const QString &window)
{
    return xdotool({"getwindowname", window});
}

QString windowClass(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_CLASS"});
    xprop.waitForFinished(5000);
    // WM_CLASS(STRING) = "instance", "Class"
    static const QRegularExpression names(QStringLiteral("= \"[^\"]*\", \"([^\"]*)\""));
    return names.match(QString::fromUtf8(xprop.readAllStandardOutput())).captured(1);
}

QString ownerOf(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_TRANSIENT_FOR"});
    xprop.waitForFinished(5000);
    static const QRegularExpression id(QStringLiteral("window id # (0x[0-9a-fA-F]+)"));
    const QRegularExpressionMatch m = id.match(QString::fromUtf8(xprop.readAllStandardOutput()));
    return m.hasMatch() ? QString::number(m.captured(1).toULongLong(nullptr, 16)) : QString();
}

namespace {

QPoint locationIn(const QString &shellOutput)
{
    QPoint at;
    for (const QString &line : shellOutput.split(u'\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

// Where the program's own server has the pointer.
QPoint innerPointerPosition()
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {"getmouselocation", "--shell"});
    tool.waitForFinished(10000);
    return locationIn(QString::fromUtf8(tool.readAllStandardOutput()));
}

}  // namespace

QPoint pointerPosition()
{
    return locationIn(xdotool({"getmouselocation", "--shell"})) - screenOffset();
}

namespace {

void movePointerOnItsServer(QPoint at)
{
    // xdotool's --sync waits for the pointer to move, which it never does when
    // it is there already.
    if (locationIn(xdotool({"getmouselocation", "--shell"})) == at)
        return;
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
}

}  // namespace

void movePointer(QPoint screenPoint)
{
    const QPoint outer = screenPoint + screenOffset();
    movePointerOnItsServer(outer);
    if (pointerDisplay().isEmpty() || buttonsHeld > 0)
        return;
    // Nested, the program's server learns of a move only once the desktop has
    // passed it on, and only over a window the desktop shows: one shown since
    // gets the pointer at the next move. A click sent before would land where
    // the pointer was. (With a button held, the desktop may be moving the
    // window and keep the motion to itself.)
    waitUntil([&] {
        if (innerPointerPosition() == screenPoint)
            return true;
        movePointerOnItsServer(outer + QPoint(1, 1));
        movePointerOnItsServer(outer);
        return innerPointerPosition() == screenPoint;
    });
}

void movePointerForClick(QPoint screenPoint)
{
    // Under weston 14 with its XWayland (Debian 13), once a window has been
    // mapped or unmapped under the resting pointer, XWayland loses the next
    // press even where weston hands it to the right surface after a move onto
    // the spot: the pointer first entered the new window's shadow, which takes
    // no input, and weston gave it back to the window beneath. The pointer
    // leaving weston's window for the strip below it and coming in again at
    // the point lands the click, nearly always; a click with no move at all
    // after a window went from under the pointer can still be lost there.
    // (With a button held the pointer stays.)
    if (!pointerDisplay().isEmpty() && buttonsHeld == 0) {
        const QSize inner = QGuiApplication::primaryScreen()->geometry().size();
        movePointerOnItsServer(screenOffset() + QPoint(inner.width() / 2, inner.height() + 16));
    }
    movePointer(screenPoint);
}

bool pressesMayBeLost()
{
    return !pointerDisplay().isEmpty();
}

void answerBox(const QString &box)
{
    const QRect geometry = windowGeometry(box);
    movePointerForClick(geometry.topLeft() + QPoint(geometry.width() / 2, 12));
    xdotool({"click", "1"});
    xdotool({"key", "Return"});
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QString keyboardDisplay()
{
    return pointerDisplay().isEmpty() ? qEnvironmentVariable("DISPLAY") : pointerDisplay();
}

QImage screenImage()
{
    if (pointerDisplay().isEmpty())
        return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return nestedScreen(pointerDisplay(), screenOffset(), QGuiApplication::primaryScreen()->geometry().size());
}

QString artefactsFolder()
{
    const QString root = qEnvironmentVariable("ARTEFACTS_DIR", QDir::tempPath() + "/livorada-artefacts");
    const QString wm = qEnvironmentVariable("LIVORADA_WM_CASE", QStringLiteral("no-wm"));
    const QString folder = root + u'/' + QCoreApplication::applicationName() + u'-' + wm;
    QDir().mkpath(folder);
    return folder;
}

bool copyProgramFolder(const QString &to)
{
    const QString from = QFileInfo(QStringLiteral(LIVORADA_PROGRAM)).absolutePath();
    if (QProcess::execute(QStringLiteral("cp"), {"-R", "--", from + "/.", to}) != 0)
        return false;
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                         | QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                         | QFileDevice::ExeGroup);
}

ProgramSession::ProgramSession(const QProcessEnvironment &environment, const QString &program,
                               const QStringList &arguments)
    : program_(program), arguments_(arguments)
{
    QProcessEnvironment env = environment;
    env.insert("DISPLAY", qEnvironmentVariable("DISPLAY"));
    env.remove("QT_QPA_PLATFORM");  // the program chooses X11 itself
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ProgramSession::~ProgramSession()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    // The X server forgets a killed client's windows a moment later; the
    // next test must not find them.
    if (!mainWindow_.isEmpty())
        waitUntil([this] { return !windowExists(mainWindow_); }, 5000);
}

bool ProgramSession::start(QSize mainSize)
{
    process_.start(program_, arguments_);
    if (!process_.waitForStarted(10000))
        return false;
    // The main window is this process's window of the main window's size.
    const QString pid = QString::number(process_.processId());
    return waitUntil([this, &pid, mainSize] {
        for (const QString &window : findWindows(QStringLiteral(".*"))) {
            if (xdotool({"getwindowpid", window}) == pid && windowGeometry(window).size() == mainSize) {
                mainWindow_ = window;
                return true;
            }
        }
        return false;
    });
}

bool ProgramSession::waitForExit(int timeoutMs)
{
    return waitUntil([this] { return process_.state() == QProcess::NotRunning; }, timeoutMs);
}

QRect ProgramSession::mainGeometry() const
{
    return windowGeometry(mainWindow_);
}

void ProgramSession::moveToScreen(QPoint screenPoint) const
{
    movePointer(screenPoint);
}

void ProgramSession::moveTo(QPoint windowPoint) const
{
    moveToScreen(mainGeometry().topLeft() + windowPoint);
}

void ProgramSession::click(QPoint windowPoint, int button) const
{
    movePointerForClick(mainGeometry().topLeft() + windowPoint);
    xdotool({"click", QString::number(button)});
}

void ProgramSession::press(int button) const
{
    xdotool({"mousedown", QString::number(button)});
}

void ProgramSession::release(int button) const
{
    xdotool({"mouseup", QString::number(button)});
}

void ProgramSession::type(const QString &text) const
{
    xdotool({"type", "--delay", "5", text});
}

void ProgramSession::key(const QString &keys) const
{
    xdotool({"key", keys});
}

QImage ProgramSession::screen() const
{
    return screenImage();
}

QColor ProgramSession::pixel(QPoint windowPoint) const
{
    return screen().pixelColor(mainGeometry().topLeft() + windowPoint);
}

void ProgramSession::saveScreenshot(const QString &name) const
{
    screen().save(artefactsFolder() + u'/' + name + ".png");
}
