# SPDX-License-Identifier: GPL-3.0-or-later
"""A real X server for the tests, and what a test reads of it as any other X client would.

    server, display = start_server(work, 1920, 1080)   # Xvfb picks a free display itself
    x = Display(display)
    x.set_resources("Xft.dpi:\t144\n")                 # what xrdb would leave there
    window = x.find_window("Orvanta 2.0")             # mapped, in the screen's pixels
    x.move_window(window.id, 31, 25)
    pixels = x.grab(window.x, window.y, window.width, window.height)
    x.window_manager_ready()                          # a window manager runs on the display
    x.press(window.id, 0xff09)                        # Tab, as a key the X server hands the window

Only Python's standard library and libX11, which Xvfb itself is linked with.
"""

import ctypes
import ctypes.util
import os
import subprocess
from collections import Counter, namedtuple

Window = namedtuple("Window", "id x y width height")


def start_server(work, width, height):
    """An Xvfb of one screen, on a display it chooses itself among those free (-displayfd), so that
    two test runs never meet. -noreset: a server that resets when its last client leaves forgets
    its resources and drops a client that connects meanwhile."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-noreset",
                               "-screen", "0", f"{width}x{height}x24"], pass_fds=(write,),
                              stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write)
    with os.fdopen(read) as ready:
        number = ready.readline().strip()
    if not number:
        server.wait()
        raise RuntimeError("Xvfb did not start: " + open(os.path.join(work, "xvfb.log")).read())
    return server, ":" + number


def stop_server(server):
    """Ends a server that start_server started. Xvfb notes a SIGTERM and acts on it when it next
    wakes, so one that comes just as it goes to sleep leaves it asleep until its next timer, minutes
    later: it is asked again until it has ended, and killed if it will not end."""
    for _ in range(20):
        server.terminate()
        try:
            server.wait(timeout=0.5)
            return
        except subprocess.TimeoutExpired:
            pass
    server.kill()
    server.wait()


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("c_class", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _XKeyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int),
                ("state", ctypes.c_uint), ("keycode", ctypes.c_uint), ("same_screen", ctypes.c_int),
                ("pad", ctypes.c_long * 24)]  # as long as any event of the XEvent union


_IS_VIEWABLE = 2
_Z_PIXMAP = 2
_XA_STRING = 31
_XA_RESOURCE_MANAGER = 23
_PROP_MODE_REPLACE = 0
_REVERT_TO_PARENT = 2
_CURRENT_TIME = 0
_KEY_PRESS, _KEY_RELEASE = 2, 3
_KEY_PRESS_MASK, _KEY_RELEASE_MASK = 1, 2
_ANY_PROPERTY_TYPE = 0


def _libx11():
    lib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    ulong, voidp, intp = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int
    lib.XOpenDisplay.restype = voidp
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XCloseDisplay.argtypes = [voidp]
    lib.XDefaultRootWindow.restype = ulong
    lib.XDefaultRootWindow.argtypes = [voidp]
    lib.XQueryTree.argtypes = [voidp, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                               ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)]
    lib.XFetchName.argtypes = [voidp, ulong, ctypes.POINTER(ctypes.c_char_p)]
    lib.XFree.argtypes = [voidp]
    lib.XGetWindowAttributes.argtypes = [voidp, ulong, ctypes.POINTER(_XWindowAttributes)]
    lib.XTranslateCoordinates.argtypes = [voidp, ulong, ulong, intp, intp, ctypes.POINTER(intp),
                                          ctypes.POINTER(intp), ctypes.POINTER(ulong)]
    lib.XGetImage.restype = ctypes.POINTER(_XImage)
    lib.XGetImage.argtypes = [voidp, ulong, intp, intp, ctypes.c_uint, ctypes.c_uint, ulong, intp]
    lib.XChangeProperty.argtypes = [voidp, ulong, ulong, ulong, intp, intp, ctypes.c_char_p, intp]
    lib.XSync.argtypes = [voidp, intp]
    lib.XMoveWindow.argtypes = [voidp, ulong, intp, intp]
    lib.XSetInputFocus.argtypes = [voidp, ulong, intp, ulong]
    lib.XKeysymToKeycode.restype = ctypes.c_ubyte
    lib.XKeysymToKeycode.argtypes = [voidp, ulong]
    lib.XSendEvent.argtypes = [voidp, ulong, intp, ctypes.c_long, ctypes.POINTER(_XKeyEvent)]
    lib.XInternAtom.restype = ulong
    lib.XInternAtom.argtypes = [voidp, ctypes.c_char_p, intp]
    lib.XGetWindowProperty.argtypes = [voidp, ulong, ulong, ctypes.c_long, ctypes.c_long, intp, ulong,
                                       ctypes.POINTER(ulong), ctypes.POINTER(intp),
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.POINTER(ctypes.c_void_p)]
    return lib


class Display:
    def __init__(self, name):
        self.x = _libx11()
        self.display = self.x.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the X display {name}")
        self.root = self.x.XDefaultRootWindow(self.display)

    def close(self):
        self.x.XCloseDisplay(self.display)

    def set_resources(self, text):
        """The root window's resources, as xrdb leaves them (Qt reads Xft.dpi there as it starts)."""
        data = text.encode()
        self.x.XChangeProperty(self.display, self.root, _XA_RESOURCE_MANAGER, _XA_STRING, 8,
                               _PROP_MODE_REPLACE, data, len(data))
        self.x.XSync(self.display, 0)

    def move_window(self, window, x, y):
        """Puts a window at that place, as a window manager would (without one, the X server does
        what any client asks)."""
        self.x.XMoveWindow(self.display, window, x, y)
        self.x.XSync(self.display, 0)

    def focus_window(self, window):
        """Gives a window the keyboard, as a window manager would when the user clicks it."""
        self.x.XSetInputFocus(self.display, window, _REVERT_TO_PARENT, _CURRENT_TIME)
        self.x.XSync(self.display, 0)

    def press(self, window, keysym):
        """A key pressed and released in a window: its two events sent to the window through the X
        server (as xdotool key --window does), whatever has the focus or the pointer."""
        for kind, mask in ((_KEY_PRESS, _KEY_PRESS_MASK), (_KEY_RELEASE, _KEY_RELEASE_MASK)):
            event = _XKeyEvent(type=kind, display=self.display, window=window, root=self.root,
                               time=_CURRENT_TIME, same_screen=1,
                               keycode=self.x.XKeysymToKeycode(self.display, keysym))
            self.x.XSendEvent(self.display, window, 0, mask, ctypes.byref(event))
        self.x.XSync(self.display, 0)

    def window_manager_ready(self):
        """True once a window manager says on the root window that it runs (as each EWMH one
        does, by the window it names there)."""
        atom = self.x.XInternAtom(self.display, b"_NET_SUPPORTING_WM_CHECK", 0)
        kind, form = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if self.x.XGetWindowProperty(self.display, self.root, atom, 0, 1, 0, _ANY_PROPERTY_TYPE,
                                     ctypes.byref(kind), ctypes.byref(form), ctypes.byref(count),
                                     ctypes.byref(after), ctypes.byref(data)) != 0:
            return False
        if data:
            self.x.XFree(data)
        return count.value > 0

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        return found

    def _name(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode(errors="replace")
        self.x.XFree(name)
        return text

    def geometry(self, window):
        """The window's place on the screen in the screen's own pixels, or None while it is not
        mapped."""
        attributes = _XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return None
        if attributes.map_state != _IS_VIEWABLE:
            return None
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.display, window, self.root, 0, 0, ctypes.byref(x),
                                     ctypes.byref(y), ctypes.byref(child))
        return Window(window, x.value, y.value, attributes.width, attributes.height)

    def find_window(self, name):
        """The mapped window of that name, searched through the whole tree (a window manager puts
        a frame around it); None if there is none."""
        pending = [self.root]
        while pending:
            window = pending.pop()
            if self._name(window) == name:
                found = self.geometry(window)
                if found is not None:
                    return found
            pending.extend(self._children(window))
        return None

    def grab(self, x, y, width, height):
        """A Counter of the (red, green, blue) colours of the screen's pixels in that rectangle,
        which is cut to the screen."""
        root = self.geometry(self.root)
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + width, root.width), min(y + height, root.height)
        if right <= left or bottom <= top:
            return Counter()
        image = self.x.XGetImage(self.display, self.root, left, top, right - left, bottom - top,
                                 0xFFFFFFFF, _Z_PIXMAP)
        if not image:
            return Counter()
        data = image.contents
        if data.bits_per_pixel != 32 or data.byte_order != 0:
            raise RuntimeError("the tests read 24-bit screens in 32-bit pixels, low byte first")
        raw = ctypes.string_at(data.data, data.bytes_per_line * data.height)
        words = Counter()
        for row in range(data.height):
            start = row * data.bytes_per_line
            words.update(memoryview(raw[start:start + 4 * data.width]).cast("I"))
        self.x.XFree(data.data)
        self.x.XFree(image)
        colours = Counter()
        for word, count in words.items():
            colours[((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF)] += count
        return colours
