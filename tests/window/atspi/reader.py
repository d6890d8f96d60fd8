#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it over AT-SPI, on a real X server and a real bus.

Run by reader.sh inside its own session bus: starts an X server and the program, then acts as a
reader does, through pyatspi, and checks what comes back. Prints one line a check and exits 1 when
any fails.

    reader.py <program>

The X server takes the first free display from :$ORVANTA_TEST_DISPLAY on (:80 by default), ten at
most.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi, GLib

GLOSSARY = "  Sun's Position Glossary "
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
    first = int(os.environ.get("ORVANTA_TEST_DISPLAY", "80"))
    for n in range(first, first + 10):
        if os.path.exists(f"/tmp/.X{n}-lock"):
            continue
        read, write = os.pipe()
        # -displayfd: the server writes its display's number once it accepts clients.
        server = subprocess.Popen(["Xvfb", f":{n}", "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
                                   "-displayfd", str(write)], pass_fds=(write,),
                                  stderr=open(os.path.join(work, "xvfb.log"), "w"))
        os.close(write)
        with os.fdopen(read) as ready:
            if ready.readline().strip():
                return server, f":{n}"
        server.wait()
    sys.exit(f"FAILED: no X server could start on :{first} to :{first + 9}")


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
    return [w for w in app if w is not None and w.getRole() == pyatspi.ROLE_DIALOG]


def the_program(program_pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == program_pid:
            return app
    return None


def help_entries_return_at_once(app):
    """A press of Glossary returns at once and the box opens afterwards. While it is open the
    window takes nothing from the reader; its OK closes it, and the window answers again."""
    glossary = find(app, named("Glossary", pyatspi.ROLE_MENU_ITEM))
    started = time.monotonic()
    try:
        glossary.queryAction().doAction(0)
        took = time.monotonic() - started
        check(took < 1.0, "the press of Help > Glossary returns within a second", f"{took:.1f} s")
    except GLib.Error as error:
        check(False, "the press of Help > Glossary returns within a second", error.message)
    if not check(pump(lambda: any(d.name == GLOSSARY for d in dialogs(app)), 5),
                 "the Glossary box opens after the press"):
        return
    box = dialogs(app)[0]

    latitude = find(app, named("Latitude")).queryValue()
    latitude.currentValue = 10.0
    check(latitude.currentValue == -23.45, "while the box is open the latitude cannot be set",
          f"{latitude.currentValue}")
    about = find(app, named("About", pyatspi.ROLE_MENU_ITEM)).queryAction()
    check(about.nActions == 0, "while the box is open About offers no action", f"{about.nActions}")

    ok = find(box, named("OK", pyatspi.ROLE_PUSH_BUTTON)).queryAction()
    ok.doAction(0)
    check(pump(lambda: not dialogs(app), 5), "OK pressed by the reader closes the box")
    check(pump(lambda: about.nActions == 1, 1), "with the box closed About can be pressed again")
    latitude.currentValue = 10.0
    check(latitude.currentValue == 10.0, "with the box closed the latitude can be set again",
          f"{latitude.currentValue}")


def main():
    program = sys.argv[1]
    work = tempfile.mkdtemp()
    os.chmod(work, 0o700)
    server, display = start_x_server(work)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_RUNTIME_DIR=work)
    log = open(os.path.join(work, "program.log"), "w")
    shown = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    # A reader that waits no longer than this for an answer: a call that blocks fails soon.
    Atspi.set_timeout(3000, 3000)
    try:
        app = None

        def ready():
            nonlocal app
            app = the_program(shown.pid)
            return app is not None and find(app, named("Latitude")) is not None

        if not check(pump(ready, 20), "the program appears on the bus with its controls"):
            return 1
        help_entries_return_at_once(app)
    finally:
        shown.terminate()
        shown.wait()
        server.terminate()
        server.wait()
    said = open(os.path.join(work, "program.log")).read()
    check(said == "", "the program says nothing on the way", said)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
