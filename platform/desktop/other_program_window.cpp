/*
 * Reads the window manager's client list from the root window, leaves out this connection's own
 * ids, and compares two such lists to notice a newcomer. The caller takes one list before starting
 * the other program and passes it to the wait, which polls in a local event loop.
 */
#include "other_program_window.h"

#include "mail/user_input_blocker.h"
#include "x11_requests.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// Far more clients than any desktop has.
constexpr uint32_t clientListLongs = 16384;
// How often the list is read while waiting.
constexpr int pollMs = 50;

// The client list, or nothing where no window manager keeps one.
std::optional<QList<uint32_t>> clientList()
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return std::nullopt;
    const auto reply = x11::takeProperty(
        connection, xcb_get_property(connection, 0, x11::rootWindow(connection),
                                     x11::internAtom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0,
                                     clientListLongs));
    if (!reply || reply->format != 32)
        return std::nullopt;
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
    // This connection's windows all have ids in its own range.
    const xcb_setup_t *setup = xcb_get_setup(connection);
    QList<uint32_t> others;
    for (int i = 0; i < xcb_get_property_value_length(reply.get()) / 4; ++i) {
        // The bits outside the mask identify the connection: with base 0x4200000 and mask
        // 0x1fffff, id 0x4200007 gives 0x4200000 and is skipped.
        if ((ids[i] & ~setup->resource_id_mask) != setup->resource_id_base)
            others.append(ids[i]);
    }
    return others;
}

bool hasNewWindow(const QList<uint32_t> &now, const QList<uint32_t> &before)
{
    // Compares ids, not counts, so a window closing as another opens still counts as new.
    return std::any_of(now.cbegin(), now.cend(), [&](uint32_t id) { return !before.contains(id); });
}

}  // namespace

QList<uint32_t> otherProgramsWindows()
{
    return clientList().value_or(QList<uint32_t>());
}

void waitForAnotherProgramsWindow(const QList<uint32_t> &before, std::chrono::milliseconds patience)
{
    const std::optional<QList<uint32_t>> now = clientList();
    if (!now || hasNewWindow(*now, before))
        return;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(pollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const std::optional<QList<uint32_t>> listed = clientList();
        // A list that disappears during the wait ends it too, as no newcomer could be seen any
        // more.
        if (!listed || hasNewWindow(*listed, before))
            loop.quit();
    });
    // With the loop as context, a timeout still pending after an early return is dropped with it.
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    const UserInputBlocker blocker;
    poll.start();
    loop.exec();
}
