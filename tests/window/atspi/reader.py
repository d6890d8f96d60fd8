#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it over AT-SPI, on a real X server and a real bus.

Run by reader.sh inside its own session bus: starts an X server and the program, then acts as a
reader does, through pyatspi, and checks what comes back. Prints one line a check and exits 1 when
any fails.

    reader.py <program>

The X server chooses its display itself, one nobody serves, so that runs started together never
meet.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import x11  # noqa: E402

GLOSSARY = "  Sun's Position Glossary "
# Seconds a wait for the program, or a call to it, allows a busy machine before it fails: every
# wait is for what the program does, and none ends in success because a time has passed.
PATIENCE = 30
failures = []


def check(ok, what, detail=""):
    print(("PASS: " if ok else "FAIL: ") + what + (f" ({detail})" if detail and not ok else ""))
    if not ok:
        failures.append(what)
    return ok


def pump(until, seconds):
    """Turns the client's event loop (which delivers the events) until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.01)


def start_x_server(work):
    log = os.path.join(work, "xvfb.log")
    read, write = os.pipe()
    # -displayfd: the server takes the first display nobody serves and writes its number once it
    # accepts clients. -noreset: a server that resets when its last client leaves (the AT-SPI bus
    # launcher, which comes and goes as the program starts) drops a client that connects meanwhile.
    server = subprocess.Popen(["Xvfb", "-nolisten", "tcp", "-noreset", "-screen", "0", "1280x1024x24",
                               "-displayfd", str(write)], pass_fds=(write,), stderr=open(log, "w"))
    os.close(write)
    with os.fdopen(read) as ready:
        number = ready.readline().strip()
    if not number:
        server.wait()
        sys.exit("FAILED: the X server did not start\n" + open(log).read())
    return server, f":{number}"


def tell_the_bus(display):
    """What the session bus starts from now on (the AT-SPI bus and its registry, which makes the
    keys and the pointer's moves a reader asks for) works on the X server."""
    bus = "org.freedesktop.DBus"
    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        bus, "/org/freedesktop/DBus", bus, "UpdateActivationEnvironment",
        GLib.Variant("(a{ss})", ({"DISPLAY": display},)), None, Gio.DBusCallFlags.NONE, -1, None)


def find(root, predicate):
    """The first accessible under root, depth first, that the predicate accepts."""
    if predicate(root):
        return root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        found = find(child, predicate) if child is not None else None
        if found is not None:
            return found
    return None


def named(name, role=None):
    return lambda a: a.name == name and (role is None or a.getRole() == role)


def dialogs(app):
    """The application's open dialogs. A box that closes while it is asked about has gone: it is
    no longer among them (the bus says it has no such object)."""
    found = []
    for w in app:
        try:
            if w is not None and w.getRole() == pyatspi.ROLE_DIALOG:
                found.append(w)
        except GLib.Error:
            pass
    return found


def the_program(program_pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program_pid:
            return app
    return None


def help_entries_return_at_once(app):
    """A press of Glossary returns at once and the box opens afterwards. While it is open the
    window takes nothing from the reader; its OK closes it, and the window answers again."""
    glossary = find(app, named("Glossary", pyatspi.ROLE_MENU_ITEM))
    # The box stays open until the reader presses its OK: a press that waited for the box to close
    # would not return, and the call would fail.
    try:
        glossary.queryAction().doAction(0)
        check(True, "the press of Help > Glossary returns while its box is open")
    except GLib.Error as error:
        check(False, "the press of Help > Glossary returns while its box is open", error.message)
    if not check(pump(lambda: any(d.name == GLOSSARY for d in dialogs(app)), PATIENCE),
                 "the Glossary box opens after the press"):
        return
    box = dialogs(app)[0]

    latitude = find(app, named("Latitude")).queryValue()
    before = latitude.currentValue
    latitude.currentValue = 10.0
    check(latitude.currentValue == before, "while the box is open the latitude cannot be set",
          f"{latitude.currentValue}")
    about = find(app, named("About", pyatspi.ROLE_MENU_ITEM)).queryAction()
    check(about.nActions == 0, "while the box is open About offers no action", f"{about.nActions}")

    ok = find(box, named("OK", pyatspi.ROLE_PUSH_BUTTON)).queryAction()
    windows = app.childCount
    ok.doAction(0)
    # Asking nothing of the box while it goes: Qt warns of a question about an object it no longer has.
    check(pump(lambda: app.childCount < windows, PATIENCE), "OK pressed by the reader closes the box")
    check(pump(lambda: about.nActions == 1, PATIENCE), "with the box closed About can be pressed again")
    latitude.currentValue = 10.0
    check(latitude.currentValue == 10.0, "with the box closed the latitude can be set again",
          f"{latitude.currentValue}")


class Heard:
    """The sources of the events of one kind that the client is sent while it listens."""

    def __init__(self, kind):
        self.sources = []
        self.kind = kind
        pyatspi.Registry.registerEventListener(self.hear, kind)

    def hear(self, event):
        self.sources.append(event.source)

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self.hear, self.kind)


def after_all_sent(barrier):
    """Every event the program has sent, also from work it put off to its next turn, has been
    delivered: the bus keeps the order of what one program sends, and by the second of two calls
    in a row the program has turned once more."""
    barrier()
    barrier()
    pump(lambda: True, 0)


def cells_tell_of_new_texts(app):
    """Paging the table and a new day tell a reader of each cell whose text changed, once, and of
    no other cell; the shadow mode, which fills the table again with the same texts, of none."""
    table = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE).queryTable()
    cells = [table.getAccessibleAt(r, c) for r in range(table.nRows) for c in range(table.nColumns)]
    rows = find(app, named("Table rows")).queryValue()
    day = find(app, named("Day")).queryValue()
    shadow = find(app, named("Shadow", pyatspi.ROLE_CHECK_BOX)).queryAction()
    for what, change in (("paging the table", lambda: setattr(rows, "currentValue", 1.0)),
                         ("a new day", lambda: setattr(day, "currentValue", 23.0)),
                         ("the shadow mode", lambda: shadow.doAction(0))):
        before = [cell.name for cell in cells]
        heard = Heard("object:property-change:accessible-name")
        change()
        after = [cell.name for cell in cells]
        changed = {cell for cell, old, new in zip(cells, before, after) if old != new}
        pump(lambda: changed <= set(heard.sources), PATIENCE)
        after_all_sent(lambda: rows.currentValue)
        told = [source for source in heard.sources if source in cells]
        heard.stop()
        check(len(told) == len(changed) and set(told) == changed,
              f"{what} tells of the {len(changed)} cells that changed, once each, and of no other",
              f"{len(told)} events for {len(set(told) & changed)} of them")


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def bars_tell_of_a_new_value_once(app):
    """A bar's new value is told once: after a key on the mirrored view-azimuth bar (Min 90
    above Max -90), and after a value set on the latitude bar, which also fits the hour bar."""
    azimuth = find(app, named("View azimuth"))
    latitude = find(app, named("Latitude"))
    hour = find(app, named("Shadow hour"))
    heard = Heard("object:property-change:accessible-value")
    check(azimuth.queryComponent().grabFocus(), "the view-azimuth bar takes the focus")
    # With no window manager the keys go to the window under the pointer.
    x, y, width, height = extents(find(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME))
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, pyatspi.MOUSE_ABS)
    pyatspi.Registry.generateKeyboardEvent(0xff53, None, pyatspi.KEY_SYM)  # Right
    check(pump(lambda: azimuth.queryValue().currentValue == 54, PATIENCE), "Right takes the view azimuth to 54")
    after_all_sent(lambda: azimuth.queryValue().currentValue)
    check(heard.sources == [azimuth], "the view azimuth's new value is told once",
          f"{len(heard.sources)} events")

    heard.sources.clear()
    latitude.queryValue().currentValue = -10.0
    after_all_sent(lambda: latitude.queryValue().currentValue)
    check(sorted(heard.sources, key=lambda a: a.name) == [latitude, hour],
          "the latitude's and the hour's new values are told once each",
          ", ".join(a.name for a in heard.sources))
    heard.stop()


# Newer AT-SPI registries (at-spi2-core 2.62) ask every application for GetApplicationBusAddress,
# which Qt's bridge does not implement, and Qt says so in a line of its own (its category,
# qt.accessibility.atspi, written as Qt or a test's driver writes it): Qt's, not the program's.
QT_LACKS_BUS_ADDRESS = 'AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress"'


def said_by_the_program(said):
    lines = said.splitlines(keepends=True)
    kept = [line for line in lines
            if not ("qt.accessibility.atspi" in line and QT_LACKS_BUS_ADDRESS in line)]
    if len(kept) < len(lines):
        print("note: this registry asks for GetApplicationBusAddress, which Qt's AT-SPI bridge lacks;"
              " Qt's line saying so is not counted as the program's")
    return "".join(kept)


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    server, display = start_x_server(work)
    print(f"X server on {display}")
    tell_the_bus(display)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=work)
    log = os.path.join(work, "program.log")
    shown = subprocess.Popen([program], env=env, stdout=open(log, "w"), stderr=subprocess.STDOUT)
    # A reader that waits this long for an answer: a call that blocks fails, and one that is only
    # slow on a busy machine does not.
    Atspi.set_timeout(PATIENCE * 1000, PATIENCE * 1000)
    try:
        app = None

        def ready():
            nonlocal app
            app = the_program(shown.pid)
            bar = find(app, named("View azimuth")) if app is not None else None
            return bar is not None and extents(bar).width > 3

        if check(pump(ready, PATIENCE), "the program's window appears on the bus, on the screen"):
            bars_tell_of_a_new_value_once(app)
            cells_tell_of_new_texts(app)
            help_entries_return_at_once(app)
    finally:
        shown.terminate()
        shown.wait()
        x11.stop_server(server)
        said = open(log).read()
        shutil.rmtree(work)
    check(said_by_the_program(said) == "", "the program says nothing on the way", said)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
