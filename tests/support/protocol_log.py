# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Wayland client's own protocol log (libwayland's WAYLAND_DEBUG=client lines on its standard
error) tells of its window: the device pixel ratio of each frame it draws, its copies to the
clipboard, its entering an output, whether Qt has made it the active window.

    log = WindowLog(stderr_text)
    log.active()                     # keys now reach its shortcuts
    log.ratio_after(log.copies[0])   # the ratio of the first frame drawn after the first copy
    other_lines(stderr_text)         # what the client wrote besides the log

A frame's ratio is what the compositor is told the buffer's pixels are worth: the buffer's width over
the surface's when a viewport sets the surface's size (fractional scales, wp_viewport), else the
buffer scale (wl_surface.set_buffer_scale). libwayland writes each line whole, in one write, so the
lines of two threads never mix. Reads the forms of libwayland 1.21 (`[1234.567]  wl_surface@9.commit()`),
1.23 (`[1234.567] {Default Queue}  -> wl_surface#9.commit()`) and 1.26, which begins each line with
the time of day (`[07:20:47.010934] {Default Queue}  -> ...`). Only Python's standard library.
"""

import re

# How libwayland begins each line it logs: the time in milliseconds, or in 1.26 the time of day.
_TIME = r"\[\s*(?:\d+:\d+:)?\d+\.\d+\]"
_LINE = re.compile(_TIME + r"\s")
_MESSAGE = re.compile(_TIME + r"\s+(?:\{[^}]*\}\s+)?(?P<sent>->\s+)?(?:discarded\s+)?"
                      r"(?P<interface>[\w\[\]]+)[@#](?P<id>\d+)\.(?P<name>\w+)\((?P<arguments>.*)\)\s*$")
_OBJECT = re.compile(r"(?:new id )?[\w\[\]]+[@#](\d+)$")
_STEPS = 120  # a fractional scale is told in 120ths (wp_fractional_scale_v1)


def other_lines(text):
    """The lines of a client's standard error that are not libwayland's log."""
    return [line for line in text.splitlines() if not _LINE.match(line)]


def _argument(text):
    """An argument as logged: an object's id, None for nil, a number, or the text itself."""
    text = text.strip()
    if text == "nil":
        return None
    found = _OBJECT.match(text)
    if found:
        return int(found.group(1))
    try:
        return int(text)
    except ValueError:
        return text


class _Surface:
    def __init__(self):
        self.buffer = None    # (width, height) attached and not yet committed
        self.scale = 1        # the buffer scale asked for
        self.destination = None  # the viewport's (width, height), None where it sets none
        self.drawn = None     # (width, height) of the buffer last committed

    def ratio(self):
        if self.destination and self.destination[0] > 0:
            return round(self.drawn[0] / self.destination[0] * _STEPS) / _STEPS
        return self.scale


class WindowLog:
    """The client's first toplevel window as its log shows it: frames, a list of (line, ratio), one
    for each commit of a newly drawn buffer; copies, the lines where it set the clipboard; enters,
    the lines where the compositor told the window it entered an output; keyboard, the lines where
    the window was given the keyboard (wl_keyboard.enter) or lost it; syncs, the line of each
    wl_display.sync the client asked for, with the line of its answer (None until it comes); lines,
    how many lines the log has."""

    def __init__(self, text):
        self.frames, self.copies, self.enters, self.keyboard = [], [], [], []
        self.syncs = {}
        surfaces, xdg_surfaces, viewports, buffers, callbacks = {}, {}, {}, {}, {}
        window = None
        lines = text.splitlines()
        self.lines = len(lines)
        for line, found in enumerate(map(_MESSAGE.match, lines)):
            if not found:
                continue
            sent, interface, name = found["sent"], found["interface"], found["name"]
            this = int(found["id"])
            arguments = [_argument(a) for a in found["arguments"].split(",")] if found["arguments"] else []
            if not sent:
                if interface == "wl_surface" and name == "enter" and this == window:
                    self.enters.append(line)
                elif interface == "wl_keyboard" and name in ("enter", "leave") and arguments[1] == window:
                    self.keyboard.append((name, line))
                elif interface == "wl_callback" and name == "done" and this in callbacks:
                    self.syncs[callbacks.pop(this)] = line
                continue
            if interface == "wl_display" and name == "sync":
                callbacks[arguments[0]] = line
                self.syncs[line] = None
            elif interface == "wl_compositor" and name == "create_surface":
                surfaces[arguments[0]] = _Surface()
            elif interface == "xdg_wm_base" and name == "get_xdg_surface":
                xdg_surfaces[arguments[0]] = arguments[1]
            elif interface == "xdg_surface" and name == "get_toplevel" and window is None:
                window = xdg_surfaces.get(this)
            elif interface == "wl_shm_pool" and name == "create_buffer":
                buffers[arguments[0]] = (arguments[2], arguments[3])
            elif interface == "wp_viewporter" and name == "get_viewport":
                viewports[arguments[0]] = arguments[1]
            elif interface == "wp_viewport" and this in viewports:
                surface = surfaces.get(viewports[this])
                if surface and name == "set_destination":
                    surface.destination = tuple(arguments)
                elif surface and name == "destroy":
                    surface.destination = None
            elif interface == "wl_data_device" and name == "set_selection" and arguments[0] is not None:
                self.copies.append(line)
            elif interface == "wl_surface" and this in surfaces:
                surface = surfaces[this]
                if name == "attach":
                    surface.buffer = buffers.get(arguments[0])
                elif name == "set_buffer_scale":
                    surface.scale = arguments[0]
                elif name == "commit" and surface.buffer:
                    surface.drawn, surface.buffer = surface.buffer, None
                    if this == window:
                        self.frames.append((line, surface.ratio()))

    def active(self, since=-1):
        """True once the window has been given the keyboard after that line, and Qt has made it the
        active window, whose shortcuts keys reach: qtwayland (6.4 and 6.8) makes a window active
        only once the compositor has answered a wl_display.sync asked for as the keyboard came, or
        one already waiting then; keys that come before are lost to the menu bar's shortcuts."""
        if not self.keyboard or self.keyboard[-1][0] != "enter" or self.keyboard[-1][1] <= since:
            return False
        entered = self.keyboard[-1][1]
        asked_after = [asked for asked in self.syncs if asked > entered]
        if asked_after:
            return self.syncs[asked_after[0]] is not None
        return any(answered is not None and answered > entered for answered in self.syncs.values())

    def ratio_after(self, line):
        """The ratio of the first frame the window drew after that line; None while it has drawn none."""
        return next((ratio for at, ratio in self.frames if at > line), None)
