// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a real X server, maximised as it opens and then restored: the frame the window
// manager gives the restored window, as the X server has it, must come to lie inside the work area
// the window manager leaves to windows.
//
//   restored_frame <dpi> [panel]
//   restored_frame told
//
// dpi: the Xft.dpi the program starts with, as xrdb sets it (Qt makes 144 a device pixel ratio of
// 1.5, 192 one of 2). panel: first a dock 40 pixels high along the bottom of the screen, which the
// window manager takes from the work area. told: with no window manager on the display, the
// driver tells the restored window its frame as a window manager may, the frame's size alone
// (_NET_FRAME_EXTENTS) with neither a move nor a new size, and the window must fit it into the
// screen. Prints the frame (or the window) and the work area, in the screen's pixels; exit status
// 0 when it lies inside, 1 when not or when Qt warned.
//
// Every wait is for what the X server reports; a wait ends in failure only when what it waits for
// never comes (after 20 seconds), never because a time has passed.
#include <QElapsedTimer>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "tests/support/ProgramStart.h"
#include "window/Form1.h"

namespace {

constexpr int patience = 20; // seconds: what a wait allows a busy machine before it fails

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

// Whether the window manager has the window maximised both ways, as its _NET_WM_STATE says.
bool MaximisedByTheWindowManager(xcb_connection_t* c, xcb_window_t window)
{
    const std::vector<std::uint32_t> states = Cardinals(c, window, "_NET_WM_STATE");
    const auto has = [&](const char* state) {
        return std::find(states.begin(), states.end(), Atom(c, state)) != states.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_HORZ") && has("_NET_WM_STATE_MAXIMIZED_VERT");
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

// A window's place on the screen and size, its border included.
QRect OnTheScreen(xcb_connection_t* c, xcb_window_t window, xcb_window_t root)
{
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* at
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    QRect r;
    if (g && at)
        r = QRect(at->dst_x - g->border_width, at->dst_y - g->border_width, g->width + 2 * g->border_width,
            g->height + 2 * g->border_width);
    std::free(g);
    std::free(at);
    return r;
}

// Whether the window manager has framed the window: put it in a window of its own.
bool Framed(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const bool framed = tree && tree->parent != tree->root;
    std::free(tree);
    return framed;
}

// The window manager's frame round window: its ancestor just below the root, borders included.
QRect FrameOf(xcb_connection_t* c, xcb_window_t window)
{
    for (;;) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return {};
        const bool top = tree->parent == tree->root;
        const xcb_window_t parent = tree->parent, root = tree->root;
        std::free(tree);
        if (top)
            return OnTheScreen(c, window, root);
        window = parent;
    }
}

// Lets the program run until test() holds; false if it does not within patience.
template <typename Test> bool Until(Test test)
{
    QElapsedTimer clock;
    clock.start();
    while (!test()) {
        if (clock.elapsed() > qint64 { patience } * 1000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

std::string Text(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+"
        + std::to_string(r.y());
}

// The dots per inch the program starts with, as xrdb leaves them. The server has them once it has
// answered a later request of the same client: the program, another client, may ask for them at once.
void SetDpi(xcb_connection_t* c, const xcb_screen_t& screen, int dpi)
{
    const std::string resources = "Xft.dpi:\t" + std::to_string(dpi) + "\n";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen.root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
        static_cast<std::uint32_t>(resources.size()), resources.data());
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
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

// What one run asks: when the window counts as maximised, what is done once it is restored, and
// what the program must bring about then. Each is asked of the X server, the program's window
// given; report prints the outcome.
struct Case {
    std::function<bool(const orvanta::Form1&, xcb_window_t)> maximised;
    std::function<void(xcb_window_t)> restored;
    std::function<bool(xcb_window_t)> fitted;
    std::function<void(bool, xcb_window_t)> report;
};

// How the program has its window, for a report of what went wrong.
void TellHowTheProgramHasIt(const orvanta::Form1& form)
{
    const QWindow& handle = *form.windowHandle();
    const QMargins m = handle.frameMargins();
    std::printf(
        "  the program had the window in state %d, %s in a frame %s (edges %d %d %d %d) in the area %s, "
        "at a device pixel ratio of %g\n",
        static_cast<int>(form.windowState()), Text(handle.geometry()).c_str(),
        Text(handle.frameGeometry()).c_str(), m.left(), m.top(), m.right(), m.bottom(),
        Text(handle.screen()->availableGeometry()).c_str(), handle.devicePixelRatio());
}

// The program maximised as it opens, then restored as the window manager's own restore button
// restores it.
int Run(int argc, char* argv[], const Case& run)
{
    orvanta::test::ProgramStart start(argc, argv);
    bool fitted = false;
    {
        orvanta::Form1 form;
        QApplication::setFont(form.font());
        form.showMaximized();
        const auto window = static_cast<xcb_window_t>(form.winId());
        if (!Until([&] { return run.maximised(form, window); })) {
            run.report(false, window);
            std::puts("  (the window was never shown maximised)");
            TellHowTheProgramHasIt(form);
            return 1;
        }
        form.showNormal();
        run.restored(window);
        fitted = Until([&] { return run.fitted(window); });
        run.report(fitted, window);
        if (!fitted)
            TellHowTheProgramHasIt(form);
    }
    return start.Warnings() > 0 || !fitted ? 1 : 0;
}

int RestoredByTheWindowManager(int argc, char* argv[], xcb_connection_t* c, const xcb_screen_t& screen)
{
    const int dpi = std::atoi(argv[1]);
    const bool panel = argc > 2 && std::strcmp(argv[2], "panel") == 0;
    SetDpi(c, screen, dpi);
    const auto wmReady = [&] { return !Cardinals(c, screen.root, "_NET_SUPPORTING_WM_CHECK").empty(); };
    if (!Until(wmReady)) {
        std::puts("FAILED: no window manager on the display");
        return 1;
    }
    if (panel) {
        AddPanel(c, screen, 40);
        if (!Until([&] { return WorkArea(c, screen).height() == screen.height_in_pixels - 40; })) {
            std::puts("FAILED: the window manager left the panel in the work area");
            return 1;
        }
    }
    const QRect area = WorkArea(c, screen);
    QRect maximised, maximisedWindow;
    return Run(argc, argv,
        { // Maximised, the window is framed and its frame fills the work area. (Until openbox has
          // framed it, the window's state is the one the program asked for, which openbox takes
          // up as it frames the window, a restore asked for meanwhile left out.)
            [&](const orvanta::Form1& form, xcb_window_t window) {
                maximised = FrameOf(c, window);
                maximisedWindow = OnTheScreen(c, window, screen.root);
                return Framed(c, window) && form.isMaximized() && MaximisedByTheWindowManager(c, window)
                    && maximised == area;
            },
            [](xcb_window_t) {},
            // openbox tells the window its new state first, then frames it anew (with the borders
            // it leaves off a maximised window) and gives it its size: the window is restored once
            // its own place and size are no longer the maximised ones. From then on the program
            // fits the frame into the area as it learns of it.
            [&](xcb_window_t window) {
                return !MaximisedByTheWindowManager(c, window)
                    && OnTheScreen(c, window, screen.root) != maximisedWindow
                    && area.contains(FrameOf(c, window));
            },
            [&](bool fitted, xcb_window_t window) {
                std::printf("%s at %d dpi%s: maximised %s; restored, the frame %s in the work area %s\n",
                    fitted ? "ok" : "FAILED", dpi, panel ? " with a panel" : "", Text(maximised).c_str(),
                    Text(FrameOf(c, window)).c_str(), Text(area).c_str());
                if (!fitted)
                    std::printf("  the window %s, %s by the window manager, at %s\n",
                        Framed(c, window) ? "framed" : "not framed",
                        MaximisedByTheWindowManager(c, window) ? "maximised" : "not maximised",
                        Text(OnTheScreen(c, window, screen.root)).c_str());
            } });
}

// No window manager: the driver says the display's manager tells frames' sizes, and tells the
// restored window its frame without moving it or giving it a new size.
int FrameToldAlone(int argc, char* argv[], xcb_connection_t* c, const xcb_screen_t& screen)
{
    SetDpi(c, screen, 96);
    const xcb_atom_t supported[] = { Atom(c, "_NET_FRAME_EXTENTS"), Atom(c, "_NET_WM_STATE"),
        Atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"), Atom(c, "_NET_WM_STATE_MAXIMIZED_VERT") };
    const xcb_atom_t supportedAtom = Atom(c, "_NET_SUPPORTED");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen.root, supportedAtom, XCB_ATOM_ATOM, 32,
        std::size(supported), supported);
    xcb_flush(c);
    const QRect area = WorkArea(c, screen);
    // left, right, top, bottom: a title bar and thin borders, as a window manager's frame has.
    const std::uint32_t extents[4] = { 3, 3, 20, 3 };
    const QRect inside = area.marginsRemoved(QMargins(3, 20, 3, 3));
    const int status = Run(argc, argv,
        { // With nobody to maximise it, the window keeps the whole screen it was made for.
            [&](const orvanta::Form1& form, xcb_window_t window) {
                return form.windowHandle()->isExposed() && OnTheScreen(c, window, screen.root) == area;
            },
            [&](xcb_window_t window) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, Atom(c, "_NET_FRAME_EXTENTS"),
                    XCB_ATOM_CARDINAL, 32, 4, extents);
                xcb_flush(c);
            },
            [&](xcb_window_t window) { return OnTheScreen(c, window, screen.root) == inside; },
            [&](bool fitted, xcb_window_t window) {
                std::printf(
                    "%s: restored, its frame told alone, the window %s (%s wanted) in the screen %s\n",
                    fitted ? "ok" : "FAILED", Text(OnTheScreen(c, window, screen.root)).c_str(),
                    Text(inside).c_str(), Text(area).c_str());
            } });
    xcb_delete_property(c, screen.root, supportedAtom); // the display as it was, for a window manager
    xcb_flush(c);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: restored_frame <dpi> [panel] | restored_frame told\n", stderr);
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fputs("restored_frame: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const int status = std::strcmp(argv[1], "told") == 0 ? FrameToldAlone(argc, argv, c, screen)
                                                         : RestoredByTheWindowManager(argc, argv, c, screen);
    xcb_disconnect(c);
    return status;
}
