#include "startup_notice.h"

#include "x11_requests.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <QtGlobal>

#include <cstring>
#include <utility>

#include <xcb/xcb.h>

namespace {

constexpr const char *StartupIdVariable = "DESKTOP_STARTUP_ID";

// The launcher's message, "remove: ID=...", in the desktops' startup
// notification form: in pieces of 20 bytes to the root window, the first of
// the type that begins a message, the last ending in a nul byte. Blanks,
// quotes and backslashes in the name are escaped.
void sendRemoval(const QByteArray &startupId)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    QByteArray message = QByteArrayLiteral("remove: ID=");
    for (const char c : startupId) {
        if (c == ' ' || c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    message += '\0';
    const xcb_window_t root = x11::rootWindow(connection);
    const xcb_atom_t begin = x11::internAtom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = x11::internAtom(connection, "_NET_STARTUP_INFO");
    for (qsizetype sent = 0; sent < message.size(); sent += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = root;
        event.type = sent == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + sent, size_t(qMin<qsizetype>(20, message.size() - sent)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

// Watches every object's events for the first exposed top-level window, then
// sends the notice and goes.
class FirstWindowWatch : public QObject {
public:
    explicit FirstWindowWatch(QByteArray startupId) : startupId_(std::move(startupId)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            const auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                sendRemoval(startupId_);
                deleteLater();
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }

private:
    QByteArray startupId_;
};

}  // namespace

QByteArray takeStartupId()
{
    const QByteArray startupId = qgetenv(StartupIdVariable);
    if (qEnvironmentVariableIsSet(StartupIdVariable))
        qunsetenv(StartupIdVariable);
    return startupId;
}

void endStartupNoticeAtFirstWindow(const QByteArray &startupId)
{
    if (startupId.isEmpty() || !x11::connection())
        return;
    qApp->installEventFilter(new FirstWindowWatch(startupId));
}
