#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every Tab stop, once it has the focus, lies whole on the screen: the program maximised by a
window manager (openbox) on a real X server, on screens people have at high densities and on one
too narrow for the panels, Tab pressed round the window from the diagram back to it.

Run with the program's driver that tells where it draws each widget (atspi/DrawnPlaces.cpp). Where
the focused control is drawn comes from the X server's place and size of the window and the
widget's place in it times the device pixel ratio; the window shows its contents in its scroll
area, less the scroll bars along its edges, as far as the window reaches on the X screen. A control
larger than that fills it but for the layout's margin at an edge. Prints one line a screen and
exits 1 when any fails; 77 (skipped) where Xvfb or openbox is missing.

    tab-stops.py <driver>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
import x11  # noqa: E402

TAB = 0xff09
MARGIN = 8  # the layout's margin, in logical pixels
WAIT = 30  # seconds for what the window manager and the program do, on a loaded machine

# (width, height, Xft.dpi): at 192 dots per inch the device pixel ratio is 2, and openbox gives the
# maximised window an odd height at an odd place (below its title bar).
SCREENS = [
    (1920, 1080, 192),
    (1920, 1080, 144),
    (1366, 768, 192),
    (320, 240, 192),  # narrower than the panels, which begin left of the screen's edge
]


def until(test, seconds=WAIT):
    """Asks test() again until it gives something true, or seconds pass (then None)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = test()
        if found:
            return found
        time.sleep(0.05)
    return None


class Widget:
    def __init__(self, line):
        _, window, ratio, focused, x, y, width, height, what = line.split(" ", 8)
        self.window, self.ratio, self.focused = int(window), float(ratio), focused == "1"
        self.place = (int(x), int(y), int(width), int(height))  # logical pixels in the window
        self.kind, self.name, self.id = what.split(" ")

    def on_screen(self, window):
        """(left, top, right, bottom) in the X screen's pixels, the window being where the X server
        has it: Qt paints its logical pixel p at device pixel p x ratio from the window's corner."""
        x, y, width, height = self.place
        return (window.x + round(x * self.ratio), window.y + round(y * self.ratio),
                window.x + round((x + width) * self.ratio), window.y + round((y + height) * self.ratio))


def where(driver):
    """The program's shown widgets, as its driver tells them."""
    driver.stdin.write("where\n")
    driver.stdin.flush()
    widgets = []
    for line in driver.stdout:
        if line.strip() == "end":
            return widgets
        if line.startswith("widget "):
            widgets.append(Widget(line.rstrip("\n")))
    raise RuntimeError("the driver stopped answering")


def showing(widgets, window, screen):
    """What the window shows of its contents, in the screen's pixels: its scroll area less the bars
    along its edges, within the window and the screen."""
    area = next(w for w in widgets if w.kind == "QScrollArea")
    left, top, right, bottom = area.on_screen(window)
    for bar in (w for w in widgets if w.kind == "QScrollBar"):  # the window's own, shown
        bar_left, bar_top, _, _ = bar.on_screen(window)
        if bar.place[3] > bar.place[2]:
            right = min(right, bar_left)
        else:
            bottom = min(bottom, bar_top)
    return (max(left, window.x, 0), max(top, window.y, 0), min(right, window.x + window.width, screen[0]),
            min(bottom, window.y + window.height, screen[1]))


def seen(first, last, shown_first, shown_last, margin):
    """Whole within what is shown along one direction, or, when larger, filling it but for the
    margin at an edge."""
    if last - first <= shown_last - shown_first:
        return shown_first <= first and last <= shown_last
    return first <= shown_first + margin and last >= shown_last - margin


def one_screen(driver_program, width, height, dpi):
    name = f"{width} x {height} at {dpi} dpi"
    work = tempfile.mkdtemp()
    server, display = x11.start_server(work, width, height)
    x = x11.Display(display)
    manager = driver = None
    try:
        x.set_resources(f"Xft.dpi:\t{dpi}\n")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=work,
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")  # no bus for Qt to look for
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(work, "openbox.log"), "w"))
        if not until(x.window_manager_ready):
            return False, "no window manager on the display"
        driver = subprocess.Popen([driver_program], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=open(os.path.join(work, "stderr"), "w"), text=True)

        # Maximised: as wide as the screen in the X server's pixels, and the program laid out for
        # the size it was given, the diagram with the focus.
        def laid_out():
            widgets = where(driver)
            form = next((w for w in widgets if w.kind == "orvanta::Form1"), None)
            window = x.geometry(form.window) if form else None
            if window is None or window.width != width:
                return None
            if any(abs(logical * form.ratio - device) > 1
                   for logical, device in ((form.place[2], window.width), (form.place[3], window.height))):
                return None
            focus = next((w for w in widgets if w.focused), None)
            return (widgets, window) if focus is not None and focus.name == "Picture1" else None

        state = until(laid_out)
        if state is None:
            return False, "no maximised window with the focus on the diagram"
        widgets, window = state
        misplaced, reached = [], []
        for _ in range(40):
            focus = next(w for w in widgets if w.focused)
            if focus.id in reached:
                break  # round the window once
            reached.append(focus.id)
            shown = showing(widgets, window, (width, height))
            left, top, right, bottom = focus.on_screen(window)
            margin = round(MARGIN * focus.ratio)
            if not (seen(left, right, shown[0], shown[2], margin)
                    and seen(top, bottom, shown[1], shown[3], margin)):
                misplaced.append(f"{focus.name} at {[left, top, right - left, bottom - top]} while the window "
                                 f"shows {[shown[0], shown[1], shown[2] - shown[0], shown[3] - shown[1]]}")
            x.press(window.id, TAB)

            def moved():
                now = where(driver)
                return now if any(w.focused and w.id != focus.id for w in now) else None

            widgets = until(moved)
            if widgets is None:
                misplaced.append(f"a Tab from {focus.name} moved the focus nowhere")
                break
        if len(reached) < 23:
            misplaced.append(f"only {len(reached)} Tab stops reached")
        driver.stdin.close()  # the driver ends, and says whether Qt warned
        status = driver.wait(WAIT)
        said = open(os.path.join(work, "stderr")).read().strip()
        if status != 0 or said:
            misplaced.append(f"the program ended with status {status}, saying: {said}")
        detail = "; ".join(misplaced[:6])
        return not misplaced, (f"{name}: each of the {len(reached)} Tab stops, once focused, lies whole on "
                               "the screen" + (f" ({detail})" if detail else ""))
    finally:
        if driver is not None and driver.poll() is None:
            driver.kill()
            driver.wait()
        if manager is not None:
            manager.terminate()
            manager.wait()
        x.close()
        x11.stop_server(server)
        shutil.rmtree(work)


def main():
    missing = [package for tool, package in (("Xvfb", "xvfb"), ("openbox", "openbox"))
               if shutil.which(tool) is None]
    if missing:
        print("SKIPPED: no X server with a window manager to test on; install: " + " ".join(missing))
        return 77
    failed = 0
    for screen in SCREENS:
        ok, what = one_screen(sys.argv[1], *screen)
        print(("PASS: " if ok else "FAIL: ") + what, flush=True)
        failed += not ok
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
