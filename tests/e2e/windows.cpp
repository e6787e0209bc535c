#include "windows.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace windows {

bool withWindowManager()
{
    return qEnvironmentVariableIsSet("LIVORADA_WM");
}

bool underWeston()
{
    return qEnvironmentVariable("LIVORADA_WM") == QLatin1String("weston");
}

bool windowManagerIgnoresSizeHints()
{
    const QString wm = qEnvironmentVariable("LIVORADA_WM");
    return wm == QLatin1String("fluxbox") || wm == QLatin1String("icewm");
}

bool keepsAskedPlace()
{
    return !underWeston();
}

QString programFolder()
{
    return QFileInfo(QStringLiteral(LIVORADA_PROGRAM)).absolutePath();
}

QRect outerGeometry(const QString &window)
{
    const QRect client = windowGeometry(window);
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_FRAME_EXTENTS"});
    xprop.waitForFinished(5000);
    static const QRegularExpression extents(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch m = extents.match(QString::fromUtf8(xprop.readAllStandardOutput()));
    if (!m.hasMatch())
        return client;
    // The property lists left, right, top, bottom while adjusted() wants left, top, right, bottom,
    // hence captures 1, 3, 2, 4. With extents 5, 5, 24, 5 a 400 by 300 client at 100,100 becomes
    // 410 by 329 at 95,76.
    return client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                           m.captured(4).toInt());
}

QString sizeHints(const QString &window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_NORMAL_HINTS", "_NET_WM_ALLOWED_ACTIONS"});
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

namespace {

// Asks the window manager to maximise the window, as its frame's button would.
void askToMaximise(const QString &window)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const auto atom = [&](const char *name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    };
    constexpr uint32_t Add = 1;
    constexpr uint32_t FromApplication = 1;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The id must be decimal text: toUInt() turns a 0x form into 0.
    message.window = window.toUInt();
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = Add;
    message.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    message.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    message.data.data32[3] = FromApplication;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Window managers listen for such messages on the root window through these two event masks,
    // so the event goes there and only names the window inside.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // Without the flush the event could still lie in xcb's buffer when the connection closes.
    xcb_flush(connection);
    xcb_disconnect(connection);
}

}  // namespace

QString sizeNotKept(const QString &window, QSize size)
{
    const QString hints = sizeHints(window);
    const QString exactly = QStringLiteral("%1 by %2").arg(size.width()).arg(size.height());
    if (!hints.contains(QStringLiteral("minimum size: ") + exactly)
        || !hints.contains(QStringLiteral("maximum size: ") + exactly))
        return hints;
    if (!withWindowManager())
        return {};  // without one, nothing stands between a request and the window
    if (underWeston())
        return {};  // weston's window manager for XWayland grants any size asked for, whatever the hints
    // Fluxbox and icewm offer both for every window, whatever its hints say:
    // there the program puts its size back itself.
    const bool offersAnySize = windowManagerIgnoresSizeHints();
    if (!offersAnySize
        && (hints.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")) || hints.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE"))))
        return hints;
    xdotool({"windowsize", window, QString::number(size.width() + 118), QString::number(size.height() + 149)});
    askToMaximise(window);
    const auto resized = [&] {
        return QStringLiteral("resized to %1 by %2 on request")
            .arg(windowGeometry(window).width()).arg(windowGeometry(window).height());
    };
    if (offersAnySize) {
        // The window manager's size may show for a moment: the window must
        // be back at its own size soon, and stay there.
        if (!waitUntil([&] { return windowGeometry(window).size() == size; }, 5000))
            return resized();
        QTest::qWait(500);
        return windowGeometry(window).size() == size ? QString() : resized();
    }
    // Nothing answers a refused request: the window is watched for a while.
    if (waitUntil([&] { return windowGeometry(window).size() != size; }, 2000))
        return resized();
    return {};
}

bool setXftDpi(const QString &dpi)
{
    QStringList arguments{"-root"};
    arguments << (dpi.isEmpty() ? QStringList{"-remove", "RESOURCE_MANAGER"}
                                : QStringList{"-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                                              "Xft.dpi:\t" + dpi + "\n"});
    return QProcess::execute(QStringLiteral("xprop"), arguments) == 0;
}

bool focus(const QString &window)
{
    xdotool({"windowfocus", "--sync", window});
    return waitUntil([&] { return xdotool({"getwindowfocus"}) == window; }, 5000);
}

void dragFrom(const ProgramSession &program, QPoint windowPoint, QPoint delta, int button,
                     bool windowFollows)
{
    const QPoint start = program.mainGeometry().topLeft() + windowPoint;
    const QPoint windowStart = program.mainGeometry().topLeft();
    // Brought to the point as for a click, or nested the press may be lost.
    movePointerForClick(start);
    program.press(button);
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i)
        program.moveToScreen(start + delta * i / steps);
    // xfwm4 moves a window in step with the program's answers to its sync
    // requests and may sit on a motion that came while it waited; a hand on
    // the pointer would go on moving it, so the pointer is nudged meanwhile.
    if (windowFollows) {
        int polls = 0;
        waitUntil([&] {
            if (program.mainGeometry().topLeft() == windowStart + delta)
                return true;
            if (++polls % 25 == 0) {
                program.moveToScreen(start + delta + QPoint(1, 0));
                program.moveToScreen(start + delta);
            }
            return false;
        });
    }
    program.release(button);
}

}  // namespace windows
