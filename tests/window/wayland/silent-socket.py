#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland socket that accepts connections and never answers (a compositor stopped or wedged, a
stale socket another program holds open), named by WAYLAND_DISPLAY: the program starts as it would
without it, quietly. On a real X server (DISPLAY set) its window opens there; with no X display it
says in its one line that it cannot open a display, and exits with status 1.

    silent-socket.py <program>

Prints one line a case; exits 1 when any fails, 77 (skipped) without Xvfb.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import wayland  # noqa: E402
import x11  # noqa: E402

TITLE = "Orvanta 2.0"
NO_DISPLAY = "orvanta: cannot open a display (no X11 or Wayland session is running)"
SETTINGS = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")


def started(program, work, display):
    """The program started with the silent socket as its Wayland display, and the X display given
    (None: none), its standard error kept."""
    runtime = os.path.join(work, "runtime")
    env = {k: v for k, v in os.environ.items() if k not in SETTINGS}
    env.update(WAYLAND_DISPLAY="wayland-silent", XDG_RUNTIME_DIR=runtime,
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    if display:
        env["DISPLAY"] = display
    errors = open(os.path.join(work, "stderr"), "w+")
    return subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=errors), errors


def said(errors):
    errors.seek(0)
    return errors.read().splitlines()


def on_x11(program, work):
    """With an X display beside it: the window opens there, and nothing is written."""
    server, display = x11.start_server(work, 1920, 1080)
    screen = x11.Display(display)
    shown, errors = started(program, work, display)
    try:
        def mapped():
            if shown.poll() is not None:
                raise wayland.Timeout(f"the program ended with status {shown.returncode}: {said(errors)}")
            return screen.find_window(TITLE)
        window = wayland.wait_until("the program's window on the X server", mapped)
    finally:
        if shown.poll() is None:
            shown.terminate()
            shown.wait()
        screen.close()
        x11.stop_server(server)
    if said(errors):
        return False, "a window on X11, and on standard error: " + " | ".join(said(errors))
    return True, f"its window on X11 ({window.width} x {window.height}), nothing on standard error"


def without_x11(program, work):
    """With no other display: the one line, and status 1."""
    shown, errors = started(program, work, None)
    try:
        status = shown.wait(timeout=wayland.WAIT)
    except subprocess.TimeoutExpired:
        shown.kill()
        shown.wait()
        return False, f"still running {wayland.WAIT} s later, with no display to show its window on"
    if status != 1 or said(errors) != [NO_DISPLAY]:
        return False, f"status {status}, on standard error: " + " | ".join(said(errors))
    return True, f"status 1 and its one line: {NO_DISPLAY}"


CASES = [("with DISPLAY set", on_x11), ("without an X display", without_x11)]


def main():
    if shutil.which("Xvfb") is None:
        print("SKIPPED: no X server to start the program on; install: xvfb")
        return 77
    failed = 0
    for label, case in CASES:
        work = tempfile.mkdtemp()
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        silent = wayland.SilentSocket(os.path.join(runtime, "wayland-silent"))
        try:
            ok, what = case(sys.argv[1], work)
        except wayland.Timeout as why:
            ok, what = False, str(why)
        finally:
            silent.close()
            shutil.rmtree(work)
        print(("PASS: " if ok else "FAIL: ") + f"a Wayland socket that never answers, {label}: {what}",
              flush=True)
        failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
