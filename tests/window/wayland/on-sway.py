#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a native Wayland client on a real compositor (sway, headless, started here), as
its users meet it there: the menus worked by keys, the clipboard pasted by another program, the
output's scale changed while it runs, and the window closed. One case a run:

    on-sway.py <program> <case>

The cases (CASES below):
- the clipboard after Copy > Coordinates and after Copy > Picture: every target holds what its name
  says (FORMATS: where its format has a signature to tell it by), and the targets offered and the
  bytes of each are those of X11 for the same state (the program on Xvfb, its clipboard read with
  xclip), whichever targets the program offers; Qt's Wayland platform offers
  text/plain;charset=utf-8 where X11 says UTF8_STRING.
- the output's scale changed while the program runs, 1 -> 2, 2 -> 1, 1 -> 1.25 and 1 -> 1.5, and the
  window moved to another output of another scale, 1 -> 2 and 2 -> 1: before and after, the copied
  picture has the device pixel ratio the window is drawn at (as the program tells the compositor:
  its buffer's scale, or its buffer's size over the viewport's), and after, the size and the pixels
  of the picture a program started alone at that ratio copies. Which ratio the window is drawn at
  after a change is Qt's to choose: Qt 6.4 follows a move to another output but keeps a window at
  its ratio while its output's scale changes (the compositor scales it); Qt 6.8 follows both. The
  fractional scales need a compositor that tells them to its clients (wp_fractional_scale_v1: sway
  1.10 does); elsewhere those cases are skipped, and say so.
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
import protocol_log  # noqa: E402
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
    """The program started on the compositor, with its standard error kept, and there beside it
    libwayland's log of its requests and events (protocol_log.py)."""

    def __init__(self, compositor, program, work, label):
        self.label = label
        self.errors = open(os.path.join(work, f"program-{id(self)}.stderr"), "w+")
        self.process = compositor.start([compositor.runnable(program, work)], stderr=self.errors,
                                        protocol_log=True)
        self.compositor = compositor
        self.copies = 0

    def wait_until_active(self, since=-1):
        """Once the compositor has given the window the keyboard (after that line of the log) and
        Qt has made it the active window, so that the keys sent after reach it."""
        def active():
            if self.process.poll() is not None:
                raise Failed(f"{self.label} ended with status {self.process.returncode} before its window "
                             "was active")
            return self.log().active(since)
        wayland.wait_until(f"{self.label}: its window active", active)

    def copy(self, what):
        """The clipboard's targets after the menu's Copy > Picture or Copy > Coordinates."""
        self.compositor.clear_clipboard()
        self.compositor.keys("-M", "alt", "-k", "c", "-m", "alt", "-k", COPY[what])
        self.copies += 1
        return self.compositor.wait_for_copy(f"{self.label}: copy {self.copies} on the clipboard")

    def log(self):
        """The protocol log so far."""
        with open(self.errors.name) as written:
            return protocol_log.WindowLog(written.read())

    def copied_picture(self):
        """(width, height, fingerprint, ratio) of the picture Copy > Picture puts on the clipboard,
        with the ratio of the first frame the window draws after the copy (the menu closing redraws
        it): the ratio the window is drawn at as it copies."""
        types = self.copy("picture")
        if "image/png" not in types:
            raise Failed(f"{self.label}: Copy > Picture offers no image/png: {' '.join(types)}")
        picture = png.picture(self.compositor.paste("image/png"))

        def drawn():
            log = self.log()
            return log.ratio_after(log.copies[self.copies - 1]) if len(log.copies) >= self.copies else None
        return picture + (wayland.wait_until(f"{self.label}: its window drawn after the copy", drawn),)

    def ended(self):
        """The exit status once the program has ended by itself."""
        try:
            return self.process.wait(timeout=wayland.WAIT)
        except subprocess.TimeoutExpired:
            raise Failed(f"{self.label}: still running {wayland.WAIT} s later")

    def stop(self):
        """Ends the program if it still runs: what it wrote on standard error besides the protocol
        log, as a complaint (none where it wrote nothing else)."""
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.errors.seek(0)
        said = protocol_log.other_lines(self.errors.read())
        return [f"{self.label} wrote on standard error:\n" + "\n".join(said)] if said else []


class Session:
    """A compositor of its own, with an output at each scale given, and the programs started on it,
    all ended when the case ends:

        with Session(work, (1, 2)) as session:
            shown = session.start(program, "the program")
    """

    def __init__(self, work, scales=(1,)):
        self.work = work
        self.compositor = wayland.Compositor(work, scales=scales)
        self.programs = []

    def start(self, program, label):
        """The program, once its window is mapped and active."""
        shown = Program(self.compositor, program, self.work, label)
        self.programs.append(shown)
        self.compositor.wait_for_view(APP_ID, shown.process)
        shown.wait_until_active()
        return shown

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        for shown in self.programs:
            if shown.process.poll() is None:
                shown.process.terminate()
                shown.process.wait()
        self.compositor.stop()


def _text(data):
    try:
        return b"\0" not in data and bool(data.decode("utf-8"))
    except UnicodeDecodeError:
        return False


def _starts(*signatures):
    return lambda data: data.startswith(signatures)


# What the bytes of each format begin with (the image formats' own signatures), as (a name for the
# format, a test of the bytes), by the MIME type that names it.
FORMATS = {
    "text/plain": ("text", _text),
    "text/plain;charset=utf-8": ("UTF-8 text", _text),
    "text/html": ("HTML", lambda data: _text(data) and data.lstrip().startswith(b"<")),
    "image/svg+xml": ("an SVG", lambda data: data.lstrip().startswith((b"<?xml", b"<svg"))),
    "image/png": ("a PNG", png.is_png),
    "image/bmp": ("a BMP", _starts(b"BM")),
    "image/jpeg": ("a JPEG", _starts(b"\xff\xd8\xff")),
    "image/gif": ("a GIF", _starts(b"GIF87a", b"GIF89a")),
    # An icon and a cursor share one file format, the type word set apart (Qt writes both as icons).
    "image/ico": ("an icon", _starts(b"\0\0\1\0")),
    "image/cur": ("an icon or cursor", _starts(b"\0\0\1\0", b"\0\0\2\0")),
    "image/pbm": ("a PBM", _starts(b"P1", b"P4")),
    "image/pgm": ("a PGM", _starts(b"P2", b"P5")),
    "image/ppm": ("a PPM", _starts(b"P3", b"P6")),
    "image/xbm": ("an XBM", _starts(b"#define")),
    "image/xpm": ("an XPM", _starts(b"/* XPM */")),
    "image/tiff": ("a TIFF", _starts(b"II*\0", b"MM\0*")),
    "image/webp": ("a WebP", lambda data: data.startswith(b"RIFF") and data[8:12] == b"WEBP"),
    "image/icns": ("an Apple icon", _starts(b"icns")),
}
for other, same in (("UTF8_STRING", "text/plain;charset=utf-8"), ("image/jpg", "image/jpeg"),
                    ("image/jfif", "image/jpeg")):
    FORMATS[other] = FORMATS[same]
# Qt's name for the image itself: any image format.
IMAGES = [test for kind, (_, test) in FORMATS.items() if kind.startswith("image/")]
FORMATS["application/x-qt-image"] = ("an image", lambda data: any(test(data) for test in IMAGES))


def described(data):
    """What a clipboard's bytes hold, in a few words."""
    if png.is_png(data):
        return "a PNG of %d x %d" % png.size(data)
    fits = [name for name, test in FORMATS.values() if test(data)]
    narrow = [name for name in fits if name not in ("an image", "HTML", "UTF-8 text", "text")]
    return (narrow or fits or [repr(data[:24])])[0]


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
    """The clipboard's targets and bytes after a copy on Wayland: each holds what its name says (where
    its format has a signature to tell it by), and the targets and their bytes are X11's for the same
    state."""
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
    unknown = []
    for where, copied in (("Wayland", pasted), ("X11", expected)):
        for target, data in copied.items():
            if target not in FORMATS:
                unknown.append(target)
            elif not FORMATS[target][1](data):
                differences.append(f"{target} on {where}: {len(data)} bytes, {described(data)}, not "
                                   f"{FORMATS[target][0]}")
    for target in types:
        theirs = expected.get(X11_NAME.get(target, target))
        if theirs is not None and pasted[target] != theirs:
            differences.append(f"{target}: {len(pasted[target])} bytes, {described(pasted[target])}, "
                               f"where X11 gives {len(theirs)} bytes, {described(theirs)}")
    if differences:
        raise Failed(f"Copy > {what.title()} on Wayland is not what X11 gives, each target what it says:\n  "
                     + "\n  ".join(differences))
    unchecked = f" ({', '.join(sorted(set(unknown)))}: no signature known, compared only)" if unknown else ""
    return f"Copy > {what.title()}: {len(types)} targets, each what it says and with X11's bytes{unchecked}"


def started_alone(program, work, ratio):
    """(picture, complaints) of a program started alone on an output of that scale, drawn there at
    that ratio."""
    work = os.path.join(work, f"alone-at-{ratio:g}")
    os.mkdir(work)
    with Session(work, (ratio,)) as session:
        started = session.start(program, f"the program started at {ratio:g}")
        picture = started.copied_picture()
        wrong = started.stop()
    if picture[3] != ratio:
        raise Failed(f"a program started on an output of scale {ratio:g} draws its window at {picture[3]:g}")
    return picture, wrong


def compared(program, work, change, before, after, wrong):
    """The copies before and after a change against what the window is drawn at and the copy of a
    program started alone at the ratio it is drawn at after."""
    fresh, more = started_alone(program, work, after[3])
    wrong += more
    # The picture's size in logical pixels is the same at every ratio.
    scale = after[3] / before[3]
    if abs(before[0] * scale - fresh[0]) > 1 or abs(before[1] * scale - fresh[1]) > 1:
        wrong.append(f"before {change} the window is drawn at ratio {before[3]:g} and copies {before[0]} x "
                     f"{before[1]}, a program started at {after[3]:g} copies {fresh[0]} x {fresh[1]}: not one "
                     f"picture at the ratios they are drawn at")
    if after[:2] != fresh[:2]:
        wrong.append(f"after {change} the window is drawn at ratio {after[3]:g}, and its copy is "
                     f"{after[0]} x {after[1]}, where a program started at {after[3]:g} copies "
                     f"{fresh[0]} x {fresh[1]}")
    elif after[2] != fresh[2]:
        wrong.append(f"after {change} the copy has other pixels than a program started at {after[3]:g} "
                     f"copies (fingerprints {after[2][:16]} and {fresh[2][:16]})")
    if wrong:
        raise Failed("\n".join(wrong))
    return (f"the window drawn at ratio {before[3]:g}, then {after[3]:g}; its copy {before[0]} x {before[1]}, "
            f"then {after[0]} x {after[1]} with the pixels of a program started at {after[3]:g} "
            f"({after[2][:16]})")


def needs_fractional_scales(compositor, *scales):
    fractional = [f"{scale:g}" for scale in scales if scale % 1]
    if fractional and not compositor.fractional_scales():
        raise Skipped(f"this compositor tells its clients no fractional scale (no "
                      f"wp_fractional_scale_manager_v1), so a window at {' or '.join(fractional)} is "
                      f"drawn at the next whole scale and shrunk; sway 1.10 does (the Debian 13 root of make "
                      f"check-releases runs this case)")


def scale_change(program, work, first, then):
    """The output's scale changes from first to then while the program runs."""
    with Session(work, (first,)) as session:
        needs_fractional_scales(session.compositor, first, then)
        running = session.start(program, f"the program started at {first:g}")
        before = running.copied_picture()
        session.compositor.set_scale(then)
        after = running.copied_picture()
        wrong = running.stop()
    return compared(program, work, f"the output's scale changes to {then:g}", before, after, wrong)


def move(program, work, first, then):
    """The window moves from an output of scale first to one of scale then beside it."""
    with Session(work, (first, then)) as session:
        running = session.start(program, f"the program started at {first:g}")
        before = running.copied_picture()
        log = running.log()
        entered, last = len(log.enters), log.lines - 1
        session.compositor.move_view(APP_ID, wayland.OUTPUTS.format(2))
        # sway (1.7 and 1.10) takes the keyboard from the window as it moves it, and gives it back as
        # it is focused; that the window has entered the other output comes as it is shown there.
        running.wait_until_active(since=last)
        wayland.wait_until("the window entering the other output", lambda: len(running.log().enters) > entered)
        after = running.copied_picture()
        wrong = running.stop()
    return compared(program, work, f"the move to an output of scale {then:g}", before, after, wrong)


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
    "PictureAfterMoveToScaleTwo": (move, 1, 2),
    "PictureAfterMoveToScaleOne": (move, 2, 1),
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
