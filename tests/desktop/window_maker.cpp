// Makes X windows for the window list test, as another program would.
//
// window_maker [--client-list] (flags net-name wm-name)...
//   flags, any of:  m  mapped
//                   t  transient for the window before it (WM_TRANSIENT_FOR)
//                   p  a child of the window before it, not a top-level window
//                   c  in the root window's _NET_CLIENT_LIST (with --client-list)
//                   r  raised to the top once all windows are made
//                   l  WM_NAME in Latin-1 (else the UTF-8 bytes, as many programs do)
//                   -  none of these
//   An empty name leaves its property unset.
// Prints "ready" once the server has all of it, then lives until stdin closes.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// UTF-8 to Latin-1; the test only gives characters Latin-1 has.
std::string latin1(const std::string &utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte >= 0xC2 && byte <= 0xC3 && i + 1 < utf8.size()) {
            out += char(((byte & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            out += char(byte);
        }
    }
    return out;
}

void setText(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
             xcb_atom_t type, const std::string &text)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        uint32_t(text.size()), text.data());
}

}  // namespace

int main(int argc, char **argv)
{
    int first = 1;
    const bool writeClientList = argc > 1 && std::strcmp(argv[1], "--client-list") == 0;
    if (writeClientList)
        ++first;
    if ((argc - first) % 3 != 0) {
        std::fprintf(stderr, "usage: window_maker [--client-list] (flags net-name wm-name)...\n");
        return 2;
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_maker: no X server\n");
        return 1;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t netWmName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8String = atom(connection, "UTF8_STRING");
    const xcb_atom_t clientListAtom = atom(connection, "_NET_CLIENT_LIST");

    std::vector<xcb_window_t> clientList;
    std::vector<xcb_window_t> toRaise;
    xcb_window_t previous = XCB_WINDOW_NONE;
    for (int i = first, n = 0; i < argc; i += 3, ++n) {
        const std::string flags = argv[i];
        const std::string netName = argv[i + 1];
        const std::string wmName = argv[i + 2];
        const auto has = [&flags](char flag) { return flags.find(flag) != std::string::npos; };

        const xcb_window_t window = xcb_generate_id(connection);
        const xcb_window_t parent = has('p') && previous ? previous : screen->root;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, parent,
                          int16_t(20 + 30 * n), int16_t(20 + 20 * n), 160, 90, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        if (!netName.empty())
            setText(connection, window, netWmName, utf8String, netName);
        if (!wmName.empty())
            setText(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                    has('l') ? latin1(wmName) : wmName);
        if (has('t') && previous)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &previous);
        if (has('m'))
            xcb_map_window(connection, window);
        if (has('c'))
            clientList.push_back(window);
        if (has('r'))
            toRaise.push_back(window);
        previous = window;
    }
    for (const xcb_window_t window : toRaise) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    if (writeClientList)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, clientListAtom,
                            XCB_ATOM_WINDOW, 32, uint32_t(clientList.size()), clientList.data());

    // A round trip: once it is answered, the server has done all the above.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    while (std::getchar() != EOF) {
    }
    xcb_disconnect(connection);
    return 0;
}
