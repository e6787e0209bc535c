/*
 * Lowers the scale Qt is about to apply when the largest window, with its frame, would not fit the
 * work area at that scale. A short-lived xcb connection of its own reads the desktop's resources
 * and work area from the root window, since Qt has none yet at this point. The scale Qt would take
 * is worked out from those and the environment, then compared with the one that fits. The outcome
 * leaves only through QT_SCALE_FACTOR; on any early return the environment stays as it was.
 */
#include "desktop_scale.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Room for a window manager's frame round the window, in the program's pixels.
constexpr QSize FrameAllowance{8, 40};
// The pixels per inch of a desktop at 100 %.
constexpr double BaseDpi = 96;

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 1 asks only for an atom that already exists, so a name no client has used comes back as
    // none instead of being created; a failed request, with its null reply, ends the same way.
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray property(xcb_connection_t *connection, xcb_window_t window, const char *name, xcb_atom_t type)
{
    const xcb_atom_t named = atom(connection, name);
    if (named == XCB_ATOM_NONE)
        return {};
    // The length counts 4-byte units, so up to 256 KiB are read and anything beyond is cut off. A
    // property of another type comes back with no data, hence as an empty array.
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, named, type, 0, 1 << 16), nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The desktop's own scale: Xft.dpi in the X resources, over 96.
double resourceScale(xcb_connection_t *connection, xcb_window_t root)
{
    constexpr QByteArrayView DpiKey("Xft.dpi:");
    const QByteArray resources = property(connection, root, "RESOURCE_MANAGER", XCB_ATOM_STRING);
    for (const QByteArray &line : resources.split('\n')) {
        if (!line.startsWith(DpiKey))
            continue;
        bool ok = false;
        const double dpi = line.mid(DpiKey.size()).trimmed().toDouble(&ok);
        // 144 gives 1.5; an unreadable, zero or negative entry counts as 100 %, and later lines
        // are not tried.
        return ok && dpi > 0 ? dpi / BaseDpi : 1;
    }
    return 1;
}

// The first screen's factor in QT_SCREEN_SCALE_FACTORS ("1.5" or "NAME=1.5;...").
double namedScreenScale(const QByteArray &factors)
{
    // Splitting an empty value still yields one empty item, so first() has something to return;
    // that item then fails to parse and gives 1.
    QByteArray first = factors.split(';').first();
    if (const qsizetype equals = first.indexOf('='); equals >= 0)
        first = first.mid(equals + 1);
    bool ok = false;
    const double factor = first.toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

// The scale Qt will take: the screen's (Qt's variable, else the desktop's),
// times QT_SCALE_FACTOR.
double askedScale(xcb_connection_t *connection, xcb_window_t root, double globalFactor)
{
    double screen = 1;
    // Once set, the variable replaces the desktop's own scale even when its value cannot be read.
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        screen = namedScreenScale(qgetenv("QT_SCREEN_SCALE_FACTORS"));
    } else if (qgetenv("QT_ENABLE_HIGHDPI_SCALING") != "0") {
        screen = resourceScale(connection, root);
    }
    return screen * globalFactor;
}

// The screen's work area (_NET_WORKAREA of the first desktop), else the whole screen.
QSize workArea(xcb_connection_t *connection, const xcb_screen_t &screen)
{
    const QByteArray area = property(connection, screen.root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    // The values come in fours, x, y, width and height; a missing, short or zero-sized area falls
    // through to the whole screen.
    if (area.size() >= 4 * int(sizeof(uint32_t))) {
        const auto *values = reinterpret_cast<const uint32_t *>(area.constData());
        if (values[2] > 0 && values[3] > 0)
            return QSize(int(values[2]), int(values[3]));
    }
    return QSize(screen.width_in_pixels, screen.height_in_pixels);
}

}  // namespace

void fitScaleToScreen(QSize largestWindow)
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
        return;
    bool ok = false;
    double globalFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || globalFactor <= 0)
        globalFactor = 1;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    // xcb returns an object even for a failed connection, and it has to be released as well.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const double asked = askedScale(connection, screens.data->root, globalFactor);
    const QSize area = workArea(connection, *screens.data);
    // The screen data belongs to the connection, so everything needed from it is read before this.
    xcb_disconnect(connection);

    const QSize framed = largestWindow + FrameAllowance;
    const double fits = std::min(double(area.width()) / framed.width(), double(area.height()) / framed.height());
    // Never below 100 %: a screen too small for that shows what it can.
    if (asked <= fits || asked <= 1)
        return;
    const double scale = std::max(fits, 1.0);
    // Qt multiplies the screen's own scale back in, so it is divided out here. For a framed size
    // of 808 x 640 on a 1366 x 728 area, 1.1375 fits; with 1.5 asked and a global factor of 1,
    // 0.758333 is written, and 1.5 times that is 1.1375.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(globalFactor * scale / asked, 'g', 6));
}
