/*
 * Asks the X server which window another is transient for and where a window lies on the screen,
 * frame included. Both queries use Qt's own xcb connection, so a QGuiApplication on the X11
 * platform must exist first. Each waits for its replies, and a failed one yields 0 or no
 * rectangle.
 */
#include "x_window_facts.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

// xcb allocates replies with malloc, so they need free, not delete.
struct FreeDeleter {
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// `longs` caps the value in 32-bit units. A missing property or one of another type still gives a
// reply, only without a value, so callers check format and length.
Reply<xcb_get_property_reply_t> property(WId window, const char *name, xcb_atom_t type, uint32_t longs)
{
    xcb_connection_t *c = connection();
    const Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    if (!atom)
        return nullptr;
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window), atom->atom, type, 0, longs), nullptr));
}

}  // namespace

WId transientFor(WId window)
{
    const auto reply = property(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, 1);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

std::optional<QRect> frameOnScreen(WId window)
{
    xcb_connection_t *c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(window)), nullptr));
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the origin is translated to the root.
    const Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, xcb_window_t(window), root, 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    QRect frame(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    const auto extents = property(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) >= 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
        // Extents come as left, right, top, bottom: 5, 5, 30, 5 turn 300x200 at 100,100 into
        // 310x235 at 95,70.
        frame.adjust(-int(v[0]), -int(v[2]), int(v[1]), int(v[3]));
    }
    return frame;
}
