#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program started with the scale and density settings people set, sane and odd, on a real X
server: each gives a window whose picture and panels are drawn, or the one line the program says
when it cannot start and a non-zero exit. Never a process with no window, a blank window, or (in
the sanitizer build, which stops at its first report) undefined behaviour.

    scale-settings.py <program> [<README>]

A window counts as drawn when its pixels on the screen hold the yellow hour marks of the sun's path
(the picture) and the blue latitude line of the globe (the panels), and as sound while nothing it
says reports undefined behaviour. Given the README, checks that it quotes the line for 100000 dots
per inch exactly. Prints one line a setting and exits 1 when any fails; 77 (skipped) without Xvfb.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import x11  # noqa: E402

TITLE = "Orvanta 2.0"
YELLOW = (255, 255, 0)  # the hour marks of the day's path
BLUE = (0, 0, 255)  # the globe's latitude line
WAIT = 40  # seconds for a window to be drawn, enough for the sanitizer build on a loaded machine
# Pixels of each that a drawn window shows at the least: at ratio 1 the year view has 2197 of the
# yellow and the globe's line 46 of the blue, and more at every higher ratio.
MARKS = 50
LINE = 20
REPORTS = ("runtime error:", "Sanitizer")  # what the sanitizers say of undefined behaviour

# (what is set, the X server's resources, the environment). The screen is 3840 x 2160, where the
# whole window fits at the highest ratio, 4. The README quotes the line of QUOTED.
CASES = [
    ("no setting", "", {}),
    ("QT_SCALE_FACTOR=1.5", "", {"QT_SCALE_FACTOR": "1.5"}),
    ("QT_SCALE_FACTOR=2", "", {"QT_SCALE_FACTOR": "2"}),
    ("QT_SCALE_FACTOR=0.5", "", {"QT_SCALE_FACTOR": "0.5"}),
    ("QT_SCALE_FACTOR=nan", "", {"QT_SCALE_FACTOR": "nan"}),
    ("QT_SCALE_FACTOR=inf", "", {"QT_SCALE_FACTOR": "inf"}),
    ("QT_SCALE_FACTOR=1e308", "", {"QT_SCALE_FACTOR": "1e308"}),
    ("QT_SCALE_FACTOR=1e10", "", {"QT_SCALE_FACTOR": "1e10"}),
    ("QT_SCREEN_SCALE_FACTORS=0.5", "", {"QT_SCREEN_SCALE_FACTORS": "0.5"}),
    ("QT_SCREEN_SCALE_FACTORS=1;2", "", {"QT_SCREEN_SCALE_FACTORS": "1;2"}),
    ("QT_SCREEN_SCALE_FACTORS=2", "", {"QT_SCREEN_SCALE_FACTORS": "2"}),
    ("QT_SCREEN_SCALE_FACTORS=1e10", "", {"QT_SCREEN_SCALE_FACTORS": "1e10"}),
    ("QT_SCREEN_SCALE_FACTORS=screen=0.5;other=2", "", {"QT_SCREEN_SCALE_FACTORS": "screen=0.5;other=2"}),
    ("QT_FONT_DPI=144", "", {"QT_FONT_DPI": "144"}),
    ("QT_FONT_DPI=100000", "", {"QT_FONT_DPI": "100000"}),
    ("QT_SCALE_FACTOR=2 and QT_FONT_DPI=100000", "", {"QT_SCALE_FACTOR": "2", "QT_FONT_DPI": "100000"}),
    ("Xft.dpi: 144", "Xft.dpi:\t144\n", {}),
    ("Xft.dpi: 384", "Xft.dpi:\t384\n", {}),
    ("Xft.dpi: 100000", "Xft.dpi:\t100000\n", {}),
    ("QT_SCALE_FACTOR=4 and Xft.dpi: 192", "Xft.dpi:\t192\n", {"QT_SCALE_FACTOR": "4"}),
]

QUOTED = "Xft.dpi: 100000"

SETTINGS = ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
            "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY")


def drawn(display):
    """How many yellow and blue pixels the program's window shows, or None while it has none."""
    window = display.find_window(TITLE)
    if window is None:
        return None
    colours = display.grab(window.x, window.y, window.width, window.height)
    return colours[YELLOW], colours[BLUE]


def outcome(program, work, resources, settings):
    server, name = x11.start_server(work, 3840, 2160)
    display = x11.Display(name)
    try:
        if resources:
            display.set_resources(resources)
        env = {k: v for k, v in os.environ.items() if k not in SETTINGS}
        env.update(settings, DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work)
        errors = open(os.path.join(work, "stderr"), "w+")
        shown = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=errors)
        deadline = time.monotonic() + WAIT
        seen = None
        while time.monotonic() < deadline and shown.poll() is None:
            seen = drawn(display)
            if seen is not None and seen[0] >= MARKS and seen[1] >= LINE:
                break
            time.sleep(0.5)
        status = shown.poll()
        if status is None:
            shown.terminate()
            shown.wait()
        errors.seek(0)
        said = errors.read().splitlines()
        if status is None:
            if seen is None:
                return False, "still running after %d s with no window on the screen" % WAIT
            yellow, blue = seen
            if yellow < MARKS or blue < LINE:
                return False, f"a window without its drawings: {yellow} yellow, {blue} blue pixels"
            reports = [line for line in said if any(r in line for r in REPORTS)]
            if reports:
                return False, "a window, and undefined behaviour: " + reports[0]
            return True, f"a window with its drawings: {yellow} yellow, {blue} blue pixels"
        if status != 0 and len(said) == 1 and said[0].startswith("orvanta: "):
            return True, said[0]
        return False, f"stopped with status {status}, {len(said)} line(s): " + " | ".join(said[:8])
    finally:
        display.close()
        x11.stop_server(server)


def main():
    if shutil.which("Xvfb") is None:
        print("SKIPPED: no X server to start the program on; install: xvfb")
        return 77
    program = sys.argv[1]
    readme = open(sys.argv[2]).read().splitlines() if len(sys.argv) > 2 else None
    failed = 0
    for label, resources, settings in CASES:
        work = tempfile.mkdtemp()
        try:
            ok, what = outcome(program, work, resources, settings)
        finally:
            shutil.rmtree(work)
        print(("PASS: " if ok else "FAIL: ") + f"{label}: {what}", flush=True)
        failed += not ok
        if readme is not None and label == QUOTED and what not in readme:
            print(f"FAIL: the README does not quote the line for {label}: {what}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
