#include "x11_window_list.h"

#include "window_title.h"
#include "x11_requests.h"

#include <QGuiApplication>
#include <QWindow>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace {

using x11::Reply;
using x11::internAtom;
using x11::takeProperty;

// Enough for any title cut to its first characters, even in four-byte UTF-8.
constexpr uint32_t titleLongs = 1024;
// More clients than any desktop has.
constexpr uint32_t clientListLongs = 65536;

QByteArray bytesOf(const xcb_get_property_reply_t *reply)
{
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                      xcb_get_property_value_length(reply) * (reply->format / 8));
}

// One window's id and the cookies of the requests sent for it. Each cookie has to be redeemed
// once: a reply nobody takes stays queued in the connection.
struct PendingWindow {
    xcb_window_t id;
    xcb_get_property_cookie_t transientFor;
    xcb_get_property_cookie_t netWmName;
    xcb_get_property_cookie_t wmName;
    xcb_get_property_cookie_t pid;
    xcb_get_property_cookie_t machine;
    xcb_get_property_cookie_t mark;
};

// The property that marks this program's application window.
constexpr const char *ProgramWindowMark = "_LIVORADA_APPLICATION_WINDOW";
// The root window's list of the application windows marked so far, so that
// the single-instance test asks after those alone, not after every window.
constexpr const char *ProgramWindowList = "_LIVORADA_APPLICATION_WINDOWS";
// More copies than any desktop starts in a session.
constexpr uint32_t programListLongs = 4096;

QByteArray thisMachine()
{
    char name[256] = {};
    // One byte less than the zeroed buffer, so a name cut to fit still ends in a zero.
    gethostname(name, sizeof name - 1);
    return QByteArray(name);
}

// A window that another connection of this process made (the desktop theme's
// toolkit keeps one of its own, titled like the program) names this process
// and this machine.
bool namesThisProcess(xcb_connection_t *connection, const PendingWindow &window)
{
    const auto pid = takeProperty(connection, window.pid);
    // Taken before the pid is checked, so that an early return leaves no reply behind in the
    // connection.
    const auto machine = takeProperty(connection, window.machine);
    // A property of another type than the one asked for comes back with its real type but no
    // value; takeProperty lets that through, and the length test stops it here.
    if (!pid || pid->format != 32 || xcb_get_property_value_length(pid.get()) < 4 || !machine)
        return false;
    const uint32_t owner = *static_cast<const uint32_t *>(xcb_get_property_value(pid.get()));
    static const QByteArray here = thisMachine();
    return owner == uint32_t(getpid()) && bytesOf(machine.get()) == here;
}

std::vector<xcb_window_t> windowsInOrder(xcb_connection_t *connection, xcb_window_t root,
                                         xcb_atom_t clientListAtom)
{
    const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(connection, root);
    // Sent before the tree's reply is awaited, so the two answers share one round trip.
    const xcb_get_property_cookie_t clientsCookie =
        xcb_get_property(connection, 0, root, clientListAtom, XCB_ATOM_WINDOW, 0, clientListLongs);

    std::vector<xcb_window_t> windows;
    // Keeps a window found in both sources from being listed twice: children 10, 20 and clients
    // 20, 30 give 10, 20, 30.
    QSet<xcb_window_t> seen;
    if (const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, treeCookie, nullptr));
        tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0, n = xcb_query_tree_children_length(tree.get()); i < n; ++i) {
            windows.push_back(children[i]);
            seen.insert(children[i]);
        }
    }
    if (const auto clients = takeProperty(connection, clientsCookie); clients && clients->format == 32) {
        const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(clients.get()));
        // The length is in bytes and an id takes four, so 12 bytes hold three ids.
        for (int i = 0, n = xcb_get_property_value_length(clients.get()) / 4; i < n; ++i) {
            if (!seen.contains(ids[i])) {
                windows.push_back(ids[i]);
                seen.insert(ids[i]);
            }
        }
    }
    return windows;
}

// Those of the windows that bear the mark, in their order: every question
// goes out before the first answer is awaited, and asks for no bytes of it.
std::vector<xcb_window_t> markedAmong(xcb_connection_t *connection, const std::vector<xcb_window_t> &windows,
                                      xcb_atom_t mark)
{
    std::vector<xcb_get_property_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t id : windows)
        cookies.push_back(xcb_get_property(connection, 0, id, mark, XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
    std::vector<xcb_window_t> marked;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (takeProperty(connection, cookies[i]))
            marked.push_back(windows[i]);
    }
    return marked;
}

// The application windows in the root window's list that still bear the
// mark. A copy that ended left its window's id behind (no longer a window,
// or by now another client's): the list is written anew without those.
std::vector<xcb_window_t> listedProgramWindows(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t mark)
{
    const xcb_atom_t list = internAtom(connection, ProgramWindowList);
    const auto reply = takeProperty(
        connection, xcb_get_property(connection, 0, root, list, XCB_ATOM_WINDOW, 0, programListLongs));
    if (!reply || reply->format != 32)
        return {};
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    std::vector<xcb_window_t> listed;
    for (int i = 0, n = xcb_get_property_value_length(reply.get()) / 4; i < n; ++i) {
        if (std::find(listed.begin(), listed.end(), ids[i]) == listed.end())
            listed.push_back(ids[i]);
    }
    std::vector<xcb_window_t> marked = markedAmong(connection, listed, mark);
    if (marked.size() != size_t(xcb_get_property_value_length(reply.get()) / 4)) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, list, XCB_ATOM_WINDOW, 32,
                            uint32_t(marked.size()), marked.data());
    }
    return marked;
}

}  // namespace

QList<TopLevelWindow> listTopLevelWindows(Listed listed)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return {};

    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_window_t root = x11::rootWindow(connection);
    const xcb_atom_t clientList = internAtom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t netWmName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t netWmPid = internAtom(connection, "_NET_WM_PID");
    const xcb_atom_t mark = internAtom(connection, ProgramWindowMark);

    const std::vector<xcb_window_t> listedWindows = listed == Listed::ProgramWindows
                                                        ? listedProgramWindows(connection, root, mark)
                                                        : windowsInOrder(connection, root, clientList);

    // All requests go out before the first reply is awaited: one round trip in all.
    std::vector<PendingWindow> pending;
    for (const xcb_window_t id : listedWindows) {
        pending.push_back({id,
                           xcb_get_property(connection, 0, id, XCB_ATOM_WM_TRANSIENT_FOR,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
                           xcb_get_property(connection, 0, id, netWmName,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, titleLongs),
                           xcb_get_property(connection, 0, id, XCB_ATOM_WM_NAME,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, titleLongs),
                           xcb_get_property(connection, 0, id, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                           xcb_get_property(connection, 0, id, XCB_ATOM_WM_CLIENT_MACHINE,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                           xcb_get_property(connection, 0, id, mark, XCB_GET_PROPERTY_TYPE_ANY, 0, 0)});
    }

    QList<TopLevelWindow> windows;
    windows.reserve(qsizetype(pending.size()));
    for (const PendingWindow &window : pending) {
        TopLevelWindow entry;
        entry.hasOwner = takeProperty(connection, window.transientFor) != nullptr;
        entry.isProgramWindow = takeProperty(connection, window.mark) != nullptr;
        const auto net = takeProperty(connection, window.netWmName);
        const auto wm = takeProperty(connection, window.wmName);
        if (net) {
            entry.title = titleFromNetWmName(bytesOf(net.get()));
        } else if (wm) {
            entry.title = titleFromWmName(bytesOf(wm.get()), wm->bytes_after > 0);
        }
        // Qt's own windows, its hidden client leader among them, have ids
        // from this connection's range; other toolkits in this process say
        // whose they are.
        const bool fromThisConnection = (window.id & ~setup->resource_id_mask) == setup->resource_id_base;
        entry.isOwn = namesThisProcess(connection, window) || fromThisConnection;
        windows.append(entry);
    }
    return windows;
}

void markAsProgramWindow(QWindow &window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    static const QByteArray name = QByteArrayLiteral("livorada");
    const xcb_window_t id = xcb_window_t(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, internAtom(connection, ProgramWindowMark),
                        XCB_ATOM_STRING, 8, uint32_t(name.size()), name.constData());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, x11::rootWindow(connection),
                        internAtom(connection, ProgramWindowList), XCB_ATOM_WINDOW, 32, 1, &id);
}
