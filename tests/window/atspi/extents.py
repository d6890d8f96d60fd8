#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a screen reader or a magnifier is told each object lies, against where it is drawn, on a
real X server and bus, at device pixel ratios 1, 1.5 and 2.

Run by extents.sh with the program's driver that tells where it draws each widget and menu entry
(DrawnPlaces.cpp); each screen has an X server and a session bus of its own. The window is put at
an odd place on the screen and given the keyboard (as a window manager would), and then:
- every object shown, in the window, in an open menu and in a help box, has its extents where a
  widget or an entry is drawn: the X server's place of the window plus the widget's place in it
  times the ratio, each edge on the device pixel where Qt paints it; and the same rectangle in its
  window's coordinates, less the window's place;
- every Tab stop, once focused, has the extents of the focused widget, in the screen's and in the
  window's coordinates, and asking for the object at its centre finds it (or one drawn over it),
  never one of its ancestors;
- moved again, to a place that no ratio divides, every object shown is where it is drawn there.
Prints one line a check and exits 1 when any fails.

    extents.py <driver>            every screen, each in a session bus of its own
    extents.py <driver> <screen>   one screen, in the session bus it is given
"""

import math
import os
import subprocess
import sys
import shutil
import tempfile

import pyatspi
from gi.repository import Atspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import x11  # noqa: E402
from reader import PATIENCE, after_all_sent, dialogs, pump, said_by_the_program, tell_the_bus  # noqa: E402
# (the reader's own test)

TITLE = "Orvanta 2.0"

# (name, screen width, height, Xft.dpi or None, environment)
SCREENS = [
    ("1920 x 1080 at 96 dpi (ratio 1)", 1920, 1080, 96, {}),
    ("1920 x 1080 at 144 dpi (ratio 1.5)", 1920, 1080, 144, {}),
    ("1920 x 1080 at 192 dpi (ratio 2)", 1920, 1080, 192, {}),
    ("1366 x 768 at 144 dpi (ratio 1.5)", 1366, 768, 144, {}),
    ("1920 x 1080 at QT_SCALE_FACTOR=1.5", 1920, 1080, None, {"QT_SCALE_FACTOR": "1.5"}),
    ("1920 x 1080 at QT_SCALE_FACTOR=2", 1920, 1080, None, {"QT_SCALE_FACTOR": "2"}),
]
WHERE = (31, 25)  # where the window is put, in the screen's pixels: no multiple of either ratio
MOVED = (137, 61)  # and where it is moved to later: Qt keeps 137 / 2 as 69 logical pixels


def device(v, ratio):
    """The device pixel at which Qt paints a logical edge v: v times the ratio, rounded half up."""
    return math.floor(v * ratio + 0.5)

failures = []


def check(ok, what, detail=""):
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""), flush=True)
    if not ok:
        failures.append(what)
    return ok


def walk(root):
    """Every accessible under root, depth first, root first."""
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def the_program(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def box(accessible, coords=pyatspi.DESKTOP_COORDS):
    e = accessible.queryComponent().getExtents(coords)
    return (e.x, e.y, e.width, e.height)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class Driver:
    """The program, telling where it draws what it shows (DrawnPlaces.cpp)."""

    def __init__(self, program, env, x):
        self.process = subprocess.Popen([program], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.x = x

    def where(self):
        """[(kind, focused, (x, y, width, height) in the screen's pixels, what)]"""
        self.process.stdin.write("where\n")
        self.process.stdin.flush()
        origins, places = {}, []
        for line in self.process.stdout:
            if line.strip() == "end":
                return places
            kind, window, ratio, focused, x, y, width, height, what = line.rstrip("\n").split(" ", 8)
            window, ratio = int(window), float(ratio)
            if window not in origins:
                origins[window] = self.x.geometry(window)
            origin = origins[window]
            if origin is None:
                continue
            x, y, width, height = int(x), int(y), int(width), int(height)
            # Qt paints a window's logical pixel p at device pixel p x ratio of its backing store,
            # which the X server shows at the window's place.
            left, top = device(x, ratio), device(y, ratio)
            places.append((kind, focused == "1", (origin.x + left, origin.y + top,
                                                  device(x + width, ratio) - left,
                                                  device(y + height, ratio) - top), what))
        raise RuntimeError("the driver stopped answering")

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        return self.process.stderr.read()


def shown_objects_not_drawn_there(app, driver):
    """The objects shown, those of them that have the extents of no widget or entry drawn on the
    screen, and those whose rectangle in their window's coordinates is not that one less the
    window's place."""
    places = driver.where()
    shown, misplaced, unlike = 0, [], []
    for accessible in walk(app):
        if accessible.getRole() == pyatspi.ROLE_APPLICATION or not showing(accessible):
            continue
        shown += 1
        extents = box(accessible)
        if extents not in [place for _, _, place, _ in places]:
            misplaced.append(f"{accessible.getRoleName()} '{accessible.name}' at {list(extents)}")
        origin = box(window_of(accessible))
        in_window = box(accessible, pyatspi.WINDOW_COORDS)
        if in_window != (extents[0] - origin[0], extents[1] - origin[1], extents[2], extents[3]):
            unlike.append(f"{accessible.getRoleName()} '{accessible.name}' at {list(extents)}, "
                          f"{list(in_window)} in its window at {list(origin)}")
    return shown, misplaced, unlike


def every_shown_object_is_drawn_there(app, driver, what, once_placed=False):
    """Each object shown has the extents of a widget or an entry drawn on the screen, and the same
    rectangle in its window's coordinates; once_placed: once the window manager (the X server,
    here) has placed what was just shown."""
    if once_placed:
        pump(lambda: not shown_objects_not_drawn_there(app, driver)[1], PATIENCE)
    count, misplaced, unlike = shown_objects_not_drawn_there(app, driver)
    check(count > 0 and not misplaced, f"{what}: each of the {count} objects shown lies where it is drawn",
          "; ".join(misplaced[:6]) + (f" and {len(misplaced) - 6} more" if len(misplaced) > 6 else ""))
    check(count > 0 and not unlike,
          f"{what}: each of the {count} objects shown has the same rectangle in its window's coordinates",
          "; ".join(unlike[:6]) + (f" and {len(unlike) - 6} more" if len(unlike) > 6 else ""))


def drawn_at(focused, widget, places):
    """Whether the focused object lies where the focused widget is drawn; the table tells of its
    current cell, which is drawn by its label."""
    extents = box(focused)
    if focused.getRole() != pyatspi.ROLE_TABLE_CELL:
        return extents == widget[0]
    return extents in [place for _, _, place, _ in places]


def window_of(accessible):
    while accessible is not None and accessible.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
        accessible = accessible.parent
    return accessible


def ancestors(accessible):
    found = []
    accessible = accessible.parent
    while accessible is not None:
        found.append(accessible)
        accessible = accessible.parent
    return found


def every_tab_stop_lies_where_it_is_drawn(name, app, driver, frame, points_in_window):
    """Tab after Tab round the window (which has the keyboard): the focused object has the focused
    widget's extents."""
    focused = []

    def heard(event):
        if event.detail1 == 1:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    try:
        first = next(a for a in walk(app) if a.name == "Latitude")
        check(first.queryComponent().grabFocus(), f"{name}: the latitude bar takes the focus")
        pump(lambda: focused, PATIENCE)
        seen, misplaced, stops, beyond = [], [], 0, 0
        places, widget = [], None

        def agree():
            """The focused object is the widget the program has focused, or (for the table) one of
            its cells drawn where the program draws something."""
            nonlocal places, widget
            places = driver.where()
            widget = next(((place, what) for kind, has, place, what in places if has), None)
            return widget is not None and drawn_at(focused[-1], widget, places)

        for _ in range(40):
            before = len(focused)
            pyatspi.Registry.generateKeyboardEvent(0xff09, None, pyatspi.KEY_SYM)  # Tab
            if not pump(lambda: len(focused) > before, PATIENCE):
                misplaced.append("a Tab moved the focus nowhere")
                break
            # Until the reader's focus and the program's agree, as the table moves its current
            # cell (waiting no more once they have disagreed); then until all the program has sent
            # of it has come.
            pump(agree, 0 if misplaced else PATIENCE)
            after_all_sent(lambda: box(focused[-1]))
            agree()
            stop = focused[-1]
            if widget is None:
                misplaced.append(f"no widget has the focus while {stop.name} has it")
                continue
            if widget[1] in seen:
                break  # round the window once
            seen.append(widget[1])
            stops += 1
            extents = box(stop)
            if not drawn_at(stop, widget, places):
                misplaced.append(f"{stop.getRoleName()} '{stop.name}' at {list(extents)}, "
                                 f"{widget[1]} drawn at {list(widget[0])}")
            window = window_of(stop)
            in_window = box(stop, pyatspi.WINDOW_COORDS)
            origin = box(window)
            if in_window != (extents[0] - origin[0], extents[1] - origin[1], extents[2], extents[3]):
                misplaced.append(f"'{stop.name}' at {list(in_window)} in its window, which lies at {list(origin)}")
            centre = (extents[0] + extents[2] // 2, extents[1] + extents[3] // 2)
            if not near_point(origin, centre):
                beyond += 1  # no point of the window, where the reader could point at it
                continue
            kinds = [(pyatspi.DESKTOP_COORDS, centre)]
            if points_in_window:
                kinds.append((pyatspi.WINDOW_COORDS, (centre[0] - origin[0], centre[1] - origin[1])))
            for coords, point in kinds:
                hit = frame.queryComponent().getAccessibleAtPoint(point[0], point[1], coords)
                if hit is None or hit in ancestors(stop) or (hit != stop and not near_point(box(hit), centre)):
                    misplaced.append(f"at the centre of '{stop.name}' ({coords}) the reader finds "
                                     + (f"{hit.getRoleName()} '{hit.name}'" if hit is not None else "nothing"))
        check(stops > 5 and not misplaced,
              f"{name}: each of the {stops} Tab stops, once focused, lies where it is drawn"
              + (f" ({beyond} beyond the window, not pointed at)" if beyond else ""),
              "; ".join(misplaced[:6]))
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")


def near_point(rectangle, point):
    x, y, width, height = rectangle
    return x <= point[0] < x + width and y <= point[1] < y + height


def one_screen(driver_program, name, width, height, dpi, settings):
    work = tempfile.mkdtemp()
    server, display = x11.start_server(work, width, height)
    x = x11.Display(display)
    driver = None
    try:
        if dpi is not None:
            x.set_resources(f"Xft.dpi:\t{dpi}\n")
        tell_the_bus(display)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=work)
        env.update(settings)
        driver = Driver(driver_program, env, x)
        app = None

        def ready():
            nonlocal app
            app = the_program(driver.process.pid)
            return app is not None and any(a.name == "View azimuth" and box(a)[2] > 3 for a in walk(app))

        if not check(pump(ready, PATIENCE), f"{name}: the window appears on the bus, on the screen"):
            return
        version = app.get_toolkit_version()
        major, minor = (int(p) for p in version.split(".")[:2])
        # Qt's bridge before 6.8 adds the window's place in its own logical pixels to a point given
        # in the window's coordinates; from 6.8 on it adds the window's extents.
        points_in_window = (major, minor) >= (6, 8)
        print(f"{name}: Qt {version}; points in window coordinates "
              + ("are checked" if points_in_window else "are not checked (Qt's bridge before 6.8 adds the "
                                                          "window's place in logical pixels)"))
        window = x.find_window(TITLE)
        x.move_window(window.id, *WHERE)
        x.focus_window(window.id)
        frame = next(a for a in app if a is not None and a.getRole() == pyatspi.ROLE_FRAME)
        pump(lambda: box(frame) == (WHERE[0], WHERE[1], window.width, window.height), PATIENCE)
        window = x.geometry(window.id)
        check(box(frame) == (window.x, window.y, window.width, window.height),
              f"{name}: the window lies where the X server has it",
              f"{list(box(frame))}, the X server: {[window.x, window.y, window.width, window.height]}")
        every_shown_object_is_drawn_there(app, driver, f"{name}, the window")
        every_tab_stop_lies_where_it_is_drawn(name, app, driver, frame, points_in_window)
        x.move_window(window.id, *MOVED)
        check(pump(lambda: box(frame)[:2] == MOVED, PATIENCE), f"{name}: moved to {MOVED}, the window lies there",
              f"{list(box(frame))}")
        every_shown_object_is_drawn_there(app, driver, f"{name}, the window moved to {MOVED}")

        help_menu = next(a for a in walk(app) if a.name == "Help" and a.getRole() == pyatspi.ROLE_MENU_ITEM)
        help_menu.queryAction().doAction(0)
        if check(pump(lambda: any(showing(a) for a in walk(help_menu) if a.name == "Glossary"), PATIENCE),
                 f"{name}: the Help menu opens"):
            every_shown_object_is_drawn_there(app, driver, f"{name}, the open Help menu")
            help_menu.queryAction().doAction(0)
            pump(lambda: not any(showing(a) for a in walk(help_menu) if a.name == "Glossary"), PATIENCE)

        glossary = next(a for a in walk(app) if a.name == "Glossary" and a.getRole() == pyatspi.ROLE_MENU_ITEM)
        glossary.queryAction().doAction(0)
        if check(pump(lambda: dialogs(app), PATIENCE),
                 f"{name}: the Glossary box opens"):
            every_shown_object_is_drawn_there(app, driver, f"{name}, the Glossary box", once_placed=True)
            box_ = dialogs(app)[0]
            windows = app.childCount
            next(a for a in walk(box_) if a.name == "OK").queryAction().doAction(0)
            # Until the box has gone, asking nothing of it: Qt warns of a question about an object
            # that no longer exists.
            pump(lambda: app.childCount < windows, PATIENCE)
    finally:
        if driver is not None:
            said = driver.stop()
            said = said_by_the_program(said)
            check(said == "", f"{name}: the program says nothing on the way", said)
        x.close()
        x11.stop_server(server)
        shutil.rmtree(work)


def main():
    program = sys.argv[1]
    if len(sys.argv) == 2:
        # A bus of its own for each screen: the AT-SPI bus and its registry stay on the X server
        # they were started for, and end with it.
        statuses = []
        for i in range(len(SCREENS)):
            run = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                  program, str(i)], stderr=subprocess.PIPE, text=True)
            statuses.append(run.returncode)
            # The bus's own chatter is left out, but for a run that failed without saying why.
            if run.returncode != 0:
                print(f"{SCREENS[i][0]}: status {run.returncode}; its standard error:\n{run.stderr}")
        return 1 if any(statuses) else 0
    # A reader that waits this long for an answer: a call that blocks fails, and one that is only
    # slow on a busy machine does not.
    Atspi.set_timeout(PATIENCE * 1000, PATIENCE * 1000)
    one_screen(program, *SCREENS[int(sys.argv[2])])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
