// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real X server with a window manager, maximised as it opens and then restored:
// the frame the window manager gives the restored window, as the X server has it, must lie inside
// the work area the window manager leaves to windows.
//
//   restored_frame <dpi> [panel]
//
// dpi: the Xft.dpi the program starts with, as xrdb sets it (Qt makes 144 a device pixel ratio of
// 1.5, 192 one of 2). panel: first a dock 40 pixels high along the bottom of the screen, which the
// window manager takes from the work area. Prints the frame and the work area, in the screen's
// pixels; exit status 0 when the frame lies inside, 1 when not or when Qt warned.
#include <QElapsedTimer>
#include <QRect>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "tests/support/ProgramStart.h"
#include "window/Form1.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t window, const char* name)
{
    std::vector<std::uint32_t> values;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, Atom(c, name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// The first desktop's work area, or the whole screen where the window manager names none.
QRect WorkArea(xcb_connection_t* c, const xcb_screen_t& screen)
{
    const std::vector<std::uint32_t> area = Cardinals(c, screen.root, "_NET_WORKAREA");
    if (area.size() < 4)
        return QRect(0, 0, screen.width_in_pixels, screen.height_in_pixels);
    return QRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
        static_cast<int>(area[3]));
}

// The window manager's frame round window: its ancestor just below the root, borders included.
QRect FrameOf(xcb_connection_t* c, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return {};
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top)
            break;
        window = parent;
    }
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g)
        return {};
    const QRect frame(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    return frame;
}

// Lets the program run until test() holds, or seconds pass.
template <typename Test> bool Until(Test test, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!test()) {
        if (clock.elapsed() > qint64 { seconds } * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

// The window's frame once it has stayed the same for half a second.
QRect Settled(xcb_connection_t* c, xcb_window_t window)
{
    QRect last;
    int still = 0;
    Until(
        [&] {
            const QRect now = FrameOf(c, window);
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 25;
        },
        10);
    return last;
}

std::string Text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+"
        + std::to_string(r.y());
}

// A dock along the bottom of the screen, which the window manager keeps clear of other windows.
void AddPanel(xcb_connection_t* c, const xcb_screen_t& screen, int height)
{
    const xcb_window_t dock = xcb_generate_id(c);
    const std::uint16_t width = screen.width_in_pixels;
    const auto top = static_cast<std::int16_t>(screen.height_in_pixels - height);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, dock, screen.root, 0, top, width,
        static_cast<std::uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, 0, nullptr);
    const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(
        c, XCB_PROP_MODE_REPLACE, dock, Atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &type);
    // left, right, top, bottom, then the start and end of each along its edge.
    const std::uint32_t strut[12] = { 0, 0, 0, static_cast<std::uint32_t>(height), 0, 0, 0, 0, 0, 0, 0,
        static_cast<std::uint32_t>(width - 1) };
    xcb_change_property(
        c, XCB_PROP_MODE_REPLACE, dock, Atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_map_window(c, dock);
    xcb_flush(c);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: restored_frame <dpi> [panel]\n", stderr);
        return 2;
    }
    const int dpi = std::atoi(argv[1]);
    const bool panel = argc > 2 && std::strcmp(argv[2], "panel") == 0;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("restored_frame: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
        static_cast<std::uint32_t>(resources.size()), resources.data());
    xcb_flush(c);
    const auto wmReady = [&] { return !Cardinals(c, screen.root, "_NET_SUPPORTING_WM_CHECK").empty(); };
    if (!Until(wmReady, 10)) {
        std::puts("FAILED: no window manager on the display");
        return 1;
    }
    if (panel) {
        AddPanel(c, screen, 40);
        if (!Until([&] { return WorkArea(c, screen).height() == screen.height_in_pixels - 40; }, 10)) {
            std::puts("FAILED: the window manager left the panel in the work area");
            return 1;
        }
    }

    orvanta::test::ProgramStart start(argc, argv);
    bool inside = false;
    {
        orvanta::Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        const auto window = static_cast<xcb_window_t>(form.winId());
        const QRect maximised = Settled(c, window);
        if (!form.isMaximized()) {
            std::printf("FAILED at %d dpi: the window manager did not maximise the window\n", dpi);
            return 1;
        }
        form.showNormal(); // as the window manager's own restore button does
        const QRect frame = Settled(c, window);
        const QRect area = WorkArea(c, screen);
        inside = area.contains(frame);
        std::printf("%s at %d dpi%s: maximised %s; restored, the frame %s in the work area %s\n",
            inside ? "ok" : "FAILED", dpi, panel ? " with a panel" : "", Text(maximised).c_str(),
            Text(frame).c_str(), Text(area).c_str());
    }
    xcb_disconnect(c);
    return start.Warnings() > 0 || !inside ? 1 : 0;
}
