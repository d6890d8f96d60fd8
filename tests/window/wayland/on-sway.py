#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a native Wayland client on a real compositor (sway, headless, started here), as
its users meet it there: the menus worked by keys, the clipboard pasted by another program, the
output's scale changed while it runs, and the window closed. One case a run:

    on-sway.py <program> <case>

The cases (CASES below):
- the clipboard after Copy > Coordinates and after Copy > Picture: the targets offered and the bytes
  of each, the same as on X11 for the same state (the program on Xvfb, its clipboard read with
  xclip); Qt's Wayland platform offers text/plain;charset=utf-8 where X11 says UTF8_STRING.
- the output's scale changed while the program runs, 1 -> 2, 2 -> 1, 1 -> 1.25 and 1 -> 1.5: the
  copied picture before the change at the first scale's ratio, after it at the second's, with the
  size and the pixels of the picture a program started at that scale copies. The fractional scales
  need a compositor that tells them to its clients (wp_fractional_scale_v1: sway 1.10 does); elsewhere
  those cases are skipped, and say so.
- Exit by the menu's keys, and the window closed by the compositor: status 0.
In every case each program started writes nothing on standard error.

Exit status 0 when the case passes; 1 when it fails, saying what differs; 77 (skipped) when the
tools it needs are missing (tools/install-deps.sh installs them) or the compositor cannot do what
it shows.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support")
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, SUPPORT)
import png  # noqa: E402
import wayland  # noqa: E402
import x11  # noqa: E402

APP_ID = "org.example.orvanta"  # the desktop file's name
TITLE = "Orvanta 2.0"
# The menu's keys: Alt+C opens Copy, whose P is Picture and C Coordinates; Alt+X is Exit.
COPY = {"picture": "p", "coordinates": "c"}
# Qt's Wayland platform offers UTF-8 text under a MIME name of its own; X11 calls it UTF8_STRING.
X11_NAME = {"text/plain;charset=utf-8": "UTF8_STRING"}
X11_TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "xclip": "xclip"}


class Failed(Exception):
    pass


class Skipped(Exception):
    pass


class Program:
    """The program started on the compositor, with its standard error kept."""

    def __init__(self, compositor, program, work, label):
        self.label = label
        self.errors = open(os.path.join(work, f"program-{id(self)}.stderr"), "w+")
        self.process = compositor.start([compositor.runnable(program, work)], stderr=self.errors)
        self.compositor = compositor

    def copy(self, what):
        """The clipboard's targets after the menu's Copy > Picture or Copy > Coordinates."""
        self.compositor.clear_clipboard()
        self.compositor.keys("-M", "alt", "-k", "c", "-m", "alt", "-k", COPY[what])
        return self.compositor.wait_for_copy()

    def copied_picture(self):
        """(width, height, fingerprint) of the picture Copy > Picture puts on the clipboard."""
        types = self.copy("picture")
        if "image/png" not in types:
            raise Failed(f"{self.label}: Copy > Picture offers no image/png: {' '.join(types)}")
        return png.picture(self.compositor.paste("image/png"))

    def ended(self):
        """The exit status once the program has ended by itself."""
        try:
            return self.process.wait(timeout=wayland.WAIT)
        except subprocess.TimeoutExpired:
            raise Failed(f"{self.label}: still running {wayland.WAIT} s later")

    def stop(self):
        """Ends the program if it still runs: what it wrote on standard error, as a complaint (none
        where it wrote nothing)."""
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.errors.seek(0)
        said = self.errors.read()
        return [f"{self.label} wrote on standard error:\n{said.rstrip()}"] if said else []


class Session:
    """A compositor of its own and the programs started on it, all ended when the case ends:

        with Session(work, scale) as session:
            shown = session.start(program, "the program")
    """

    def __init__(self, work, scale=1):
        self.work = work
        self.compositor = wayland.Compositor(work, scale=scale)
        self.programs = []

    def start(self, program, label):
        """The program, once its window is mapped and has the keyboard."""
        shown = Program(self.compositor, program, self.work, label)
        self.programs.append(shown)
        self.compositor.wait_for_view(APP_ID, shown.process)
        return shown

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        for shown in self.programs:
            if shown.process.poll() is None:
                shown.process.terminate()
                shown.process.wait()
        self.compositor.stop()


def described(data):
    """What a clipboard's bytes hold, in a few words."""
    if png.is_png(data):
        return "a PNG of %d x %d" % png.size(data)
    if data.startswith(b"BM"):
        return "a BMP"
    if data.lstrip().startswith((b"<?xml", b"<svg")):
        return "an SVG"
    return repr(data[:24])


def on_x11(program, work, what):
    """{target: bytes} of the program's clipboard on X11 after the same copy, each MIME target the
    X11 clipboard offers (and UTF8_STRING) read with xclip."""
    runtime = os.path.join(work, "x11-runtime")
    os.mkdir(runtime, 0o700)
    server, display = x11.start_server(work, 1920, 1080)
    env = {name: os.environ[name] for name in wayland.PASSED_ON if name in os.environ}
    env.update(PATH=os.environ.get("PATH", "/usr/bin:/bin"), HOME=work, DISPLAY=display,
               XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
    errors = open(os.path.join(work, "x11.stderr"), "w+")
    shown = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=errors)
    screen = x11.Display(display)
    try:
        def mapped():
            if shown.poll() is not None:
                raise Failed(f"on X11 the program ended with status {shown.returncode}")
            return screen.find_window(TITLE)
        window = wayland.wait_until("the program's window on X11", mapped)
        screen.focus_window(window.id)  # as a window manager gives a new window the keyboard

        def xclip(target):
            done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], env=env,
                                  capture_output=True, timeout=wayland.WAIT)
            return done.stdout if done.returncode == 0 else None

        subprocess.run(["xdotool", "key", "alt+c", COPY[what]], env=env, check=True, timeout=wayland.WAIT)
        targets = wayland.wait_until("the copy on the X11 clipboard", lambda: xclip("TARGETS"))
        targets = targets.decode().split()
        copied = {t: xclip(t) for t in targets if "/" in t or t == "UTF8_STRING"}
    finally:
        shown.terminate()
        shown.wait()
        screen.close()
        x11.stop_server(server)
    errors.seek(0)
    if errors.read():
        raise Failed("on X11 the program wrote on standard error")
    return copied


def clipboard(program, work, what):
    """The clipboard's targets and bytes after a copy on Wayland, against X11's for the same state."""
    missing = sorted({package for tool, package in X11_TOOLS.items() if shutil.which(tool) is None})
    if missing:
        raise Skipped("no X11 clipboard to compare with; install: " + " ".join(missing))
    expected = on_x11(program, work, what)
    with Session(work) as session:
        shown = session.start(program, "the program")
        types = shown.copy(what)
        pasted = {t: session.compositor.paste(t) for t in types}
        differences = shown.stop()
    offered = {X11_NAME.get(t, t) for t in types}
    for target in sorted(offered ^ set(expected)):
        where = "on Wayland only" if target in offered else "on X11 only"
        differences.append(f"{target}: offered {where}")
    for target in types:
        theirs = expected.get(X11_NAME.get(target, target))
        if theirs is not None and pasted[target] != theirs:
            differences.append(f"{target}: {len(pasted[target])} bytes, {described(pasted[target])}, "
                               f"where X11 gives {len(theirs)} bytes, {described(theirs)}")
    if differences:
        raise Failed(f"Copy > {what.title()} on Wayland differs from X11:\n  " + "\n  ".join(differences))
    return f"Copy > {what.title()}: {len(types)} targets, each with X11's bytes"


def scale_change(program, work, first, then):
    """The picture after the output's scale changes from first to then while the program runs,
    against the picture of a program started at then."""
    with Session(work, scale=first) as session:
        if (first % 1 or then % 1) and not session.compositor.fractional_scales():
            raise Skipped(f"this compositor tells its clients no fractional scale "
                          f"(no wp_fractional_scale_manager_v1), so a window at {then} is drawn at the next "
                          f"whole scale and shrunk; sway 1.10 does (the Debian 13 root of make "
                          f"check-releases runs this case)")
        running = session.start(program, f"the program started at {first}")
        before = running.copied_picture()
        session.compositor.set_scale(then)
        after = running.copied_picture()
        wrong = running.stop()
        started = session.start(program, f"the program started at {then}")
        fresh = started.copied_picture()
        wrong += started.stop()
    # The picture's logical size is the one it has at ratio 1: its pixels over the first ratio.
    width, height = before[0] / first, before[1] / first
    if abs(width * then - fresh[0]) > 1 or abs(height * then - fresh[1]) > 1:
        wrong.append(f"started at {then}, the picture is {fresh[0]} x {fresh[1]}, not the "
                     f"{width * then:g} x {height * then:g} of ratio {then}")
    if after[:2] != fresh[:2]:
        wrong.append(f"after the change from {first} the picture is {after[0]} x {after[1]}, where a program "
                     f"started at {then} copies {fresh[0]} x {fresh[1]}")
    elif after[2] != fresh[2]:
        wrong.append(f"after the change from {first} the picture has other pixels than a program started "
                     f"at {then} copies (fingerprints {after[2][:16]} and {fresh[2][:16]})")
    if wrong:
        raise Failed("\n".join(wrong))
    return (f"{before[0]} x {before[1]} at {first}, {after[0]} x {after[1]} after the change to {then}, "
            f"the pixels of a program started there ({after[2][:16]})")


def ending(program, work, how):
    """The program ends with status 0, by the menu's Exit or closed by the compositor, with a picture
    of its own on the clipboard."""
    with Session(work) as session:
        shown = session.start(program, "the program")
        shown.copy("picture")
        if how == "exit":
            session.compositor.keys("-M", "alt", "-k", "x", "-m", "alt")
        else:
            session.compositor.close_view(APP_ID)
        status = shown.ended()
        wrong = shown.stop()
    if status != 0:
        wrong.insert(0, f"the program ended with status {status}")
    if wrong:
        raise Failed("\n".join(wrong))
    return "status 0, nothing on standard error"


CASES = {
    "CopyCoordinatesAsOnX11": (clipboard, "coordinates"),
    "CopyPictureAsOnX11": (clipboard, "picture"),
    "PictureAfterScaleOneToTwo": (scale_change, 1, 2),
    "PictureAfterScaleTwoToOne": (scale_change, 2, 1),
    "PictureAfterScaleOneToOneAndAQuarter": (scale_change, 1, 1.25),
    "PictureAfterScaleOneToOneAndAHalf": (scale_change, 1, 1.5),
    "ExitByKeys": (ending, "exit"),
    "ClosedByTheCompositor": (ending, "close"),
}


def main():
    program, case = sys.argv[1], sys.argv[2]
    if case not in CASES:
        print(f"on-sway.py: no case {case}; the cases: " + " ".join(CASES))
        return 2
    missing = wayland.missing_tools()
    if missing:
        print("SKIPPED: no Wayland compositor and clients to test on; install: " + " ".join(missing))
        return 77
    run, *arguments = CASES[case]
    work = tempfile.mkdtemp(prefix="orvanta-wayland-")
    try:
        print(f"PASS: {case}: " + run(program, work, *arguments))
        return 0
    except Skipped as why:
        print(f"SKIPPED: {case}: {why}")
        return 77
    except (Failed, RuntimeError, subprocess.TimeoutExpired) as why:  # a wayland.Timeout among them
        print(f"FAIL: {case}: {why}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
