# SPDX-License-Identifier: GPL-3.0-or-later
"""A headless Wayland compositor for the tests, and what a test does there as the user's other
programs would: keys sent with wtype, the clipboard read with wl-paste, the output's scale changed.

    compositor = Compositor(work, scales=(1, 2))      # sway, headless, on a socket of its own
    program = compositor.start([program], stderr=errors, protocol_log=True)
    view = compositor.wait_for_view(APP_ID, program)   # mapped and focused (then, for Qt, the
                                                       # protocol log's WindowLog.active)
    compositor.keys("-M", "alt", "-k", "c", "-m", "alt", "-k", "p")
    types = compositor.wait_for_copy()                 # after compositor.clear_clipboard()
    data = compositor.paste("image/png")
    compositor.set_scale(1.25)                          # the first output's
    compositor.move_view(APP_ID, "HEADLESS-2")          # to the second output, with the keyboard
    compositor.stop()

sway's headless backend with the pixman renderer has a seat (the virtual keyboard that wtype
drives, the clipboard that wl-clipboard reads through the data-control protocol); weston's has
none. sway refuses to run as root: where the tests run as root (as in CI) the compositor and every
client of it run as an unprivileged user, elsewhere as the user running the tests. Each compositor
has a runtime folder, a socket and a configuration of its own, so that two runs never meet.

Only Python's standard library; the tools are Debian's sway, wtype and wl-clipboard.
"""

import json
import os
import shutil
import socket
import struct
import subprocess
import threading
import time

TOOLS = {"sway": "sway", "swaymsg": "sway", "wtype": "wtype", "wl-paste": "wl-clipboard",
         "wl-copy": "wl-clipboard"}
OUTPUTS = "HEADLESS-{}"  # the headless backend's outputs, from 1
UNPRIVILEGED = 65534  # nobody, and nogroup: the user the compositor runs as where the tests are root
# A bound on every wait, for a compositor or a program that never comes: long enough for the
# sanitizer build on a loaded machine, and only ever reached by a run that fails anyway.
WAIT = 120
_HOUR = str(3600 * 1000)  # wtype's sleep, in milliseconds
# What the clients take from the tests' own environment: the locale, and the sanitizers' options.
PASSED_ON = ("LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "ASAN_OPTIONS", "UBSAN_OPTIONS",
             "LSAN_OPTIONS")


def missing_tools():
    """The Debian packages of the tools these tests drive the compositor with that are not
    installed, in order, each once."""
    return sorted({package for tool, package in TOOLS.items() if shutil.which(tool) is None})


class Timeout(RuntimeError):
    pass


def wait_until(what, found, wait=WAIT):
    """found()'s first true answer, asked again and again until it comes; Timeout, saying what was
    waited for, when it has not come within the bound."""
    deadline = time.monotonic() + wait
    while True:
        answer = found()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Timeout(f"{what}: not seen within {wait} s")
        time.sleep(0.05)


# The Wayland protocol at its first steps, spoken directly: wl_display (object 1) get_registry
# (opcode 1) and sync (opcode 0), the registry's global events (opcode 0), the callback's done
# (opcode 0). Each message is two words in the machine's byte order, the object, then the size in
# bytes (upper half) and the opcode, followed by its arguments; a string is its length with its
# zero byte, then its bytes padded to whole words.
def _request(obj, opcode, *words):
    return struct.pack(f"=II{len(words)}I", obj, (8 + 4 * len(words)) << 16 | opcode, *words)


def _messages(connection):
    """Each (object, opcode, arguments) the compositor sends, as it comes."""
    held = b""
    while True:
        while len(held) >= 8:
            obj, word = struct.unpack_from("=II", held)
            size = word >> 16
            if size < 8:
                raise RuntimeError("the compositor sent a message shorter than its header")
            if len(held) < size:
                break
            yield obj, word & 0xFFFF, held[8:size]
            held = held[size:]
        data = connection.recv(65536)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        held += data


def _connected(path):
    """A connection to the compositor at that socket, or None while it does not listen yet."""
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        connection.connect(path)
        return connection
    except (FileNotFoundError, ConnectionRefusedError):
        connection.close()
        return None


def globals_of(path):
    """The interfaces a compositor offers at the socket of that path, each with its version, read
    from its registry up to the answer of a sync: once it answers, it runs."""
    with wait_until(f"a compositor listening at {path}", lambda: _connected(path)) as connection:
        connection.settimeout(WAIT)
        connection.sendall(_request(1, 1, 2) + _request(1, 0, 3))  # registry 2, callback 3
        offered = {}
        for obj, opcode, arguments in _messages(connection):
            if obj == 3 and opcode == 0:
                return offered
            if obj == 1 and opcode == 0:
                raise RuntimeError("the compositor reported a protocol error")
            if obj == 2 and opcode == 0:
                length, = struct.unpack_from("=I", arguments, 4)
                interface = arguments[8:8 + length - 1].decode()
                version, = struct.unpack_from("=I", arguments, 8 + (length + 3) // 4 * 4)
                offered[interface] = version


class SilentSocket:
    """A Wayland socket whose compositor accepts each connection and never answers (one stopped or
    wedged, or a stale socket another program holds open)."""

    def __init__(self, path):
        self.listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listening.bind(path)
        self.listening.listen(8)
        self.held = []
        self.accepting = threading.Thread(target=self._accept, daemon=True)
        self.accepting.start()

    def _accept(self):
        try:
            while True:
                self.held.append(self.listening.accept()[0])
        except OSError:
            pass  # closed

    def close(self):
        self.listening.shutdown(socket.SHUT_RDWR)
        self.listening.close()
        self.accepting.join()
        for connection in self.held:
            connection.close()


class Compositor:
    """sway on its headless backend, one output of width x height pixels for each of the scales
    given, side by side (the first, HEADLESS-1, has the keyboard), in a folder of its own under
    work (which the tests remove)."""

    def __init__(self, work, scales=(1,), width=1920, height=1080):
        self.work = work
        self.home = os.path.join(work, "home")
        self.runtime = os.path.join(work, "runtime")
        os.chmod(work, 0o755)  # the unprivileged user reads its configuration there
        for folder in (self.home, self.runtime):
            os.mkdir(folder, 0o700)
            if os.geteuid() == 0:
                os.chown(folder, UNPRIVILEGED, UNPRIVILEGED)
        config = os.path.join(work, "sway.conf")
        with open(config, "w") as written:
            # sway's own title bars and borders, as its users have them; no X server beside it.
            left = 0
            for number, scale in enumerate(scales, 1):
                written.write(f"output {OUTPUTS.format(number)} resolution {width}x{height} scale {scale} "
                              f"position {left} 0\n")
                left += int(width / scale)
            written.write("xwayland disable\n")
        self.log = open(os.path.join(work, "sway.log"), "w")
        self.keyboards = []  # wtype's, each on the seat while it runs
        self.server = subprocess.Popen(
            self._as_user(["sway", "-c", config]), stdin=subprocess.DEVNULL, stdout=self.log,
            stderr=subprocess.STDOUT,
            env=self._environment(WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                                  WLR_HEADLESS_OUTPUTS=str(len(scales)), WLR_LIBINPUT_NO_DEVICES="1"))
        try:
            # The sockets appear as sway starts; it listens, then answers once it runs.
            self.display = wait_until("sway's Wayland socket", lambda: self._socket("wayland-", ""))
            self.ipc = wait_until("sway's IPC socket", lambda: self._socket("sway-ipc.", ".sock"))
            self.interfaces = globals_of(os.path.join(self.runtime, self.display))
            # New windows open on the output with the focus, which sway 1.10 gives to its last.
            self.message("focus", "output", OUTPUTS.format(1))
            # A keyboard on the seat before any window comes, which never types (keys()).
            self.keyboards.append(self.start(["wtype", "-s", _HOUR, "-k", "F24"]))
            wait_until("wtype's keyboard on the seat", self._keyboard_on_seat)
        except BaseException:
            self.stop()
            raise

    def _socket(self, prefix, suffix):
        if self.server.poll() is not None:
            raise RuntimeError(f"sway ended with status {self.server.returncode}: " + self.log_text())
        for name in sorted(os.listdir(self.runtime)):
            if name.startswith(prefix) and name.endswith(suffix) and not name.endswith(".lock"):
                return name
        return None

    def _keyboard_on_seat(self):
        self._keyboards_running()
        return any(device.get("type") == "keyboard" for device in self.message("-t", "get_inputs"))

    def _keyboards_running(self):
        for keyboard in self.keyboards:
            if keyboard.poll() is not None:
                raise RuntimeError(f"wtype ended with status {keyboard.returncode}")

    def log_text(self):
        self.log.flush()
        with open(self.log.name) as written:
            return written.read()

    def _as_user(self, command):
        if os.geteuid() != 0:
            return command
        return ["setpriv", f"--reuid={UNPRIVILEGED}", f"--regid={UNPRIVILEGED}", "--clear-groups"] + command

    def _environment(self, **more):
        env = {name: os.environ[name] for name in PASSED_ON if name in os.environ}
        env.update(PATH=os.environ.get("PATH", "/usr/bin:/bin"), HOME=self.home, XDG_RUNTIME_DIR=self.runtime,
                   # No session bus: the clients find none, and try to start none.
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent")
        env.update(more)
        return env

    def client_environment(self):
        return self._environment(WAYLAND_DISPLAY=self.display, SWAYSOCK=os.path.join(self.runtime, self.ipc))

    def runnable(self, program, work):
        """The program, or where the compositor's user cannot reach it (a folder above it lets
        nobody else in), a copy of it in work."""
        if self.run("test", "-x", program, check=False) is not None:
            return program
        copy = os.path.join(work, os.path.basename(program))
        shutil.copy(program, copy)
        os.chmod(copy, 0o755)
        return copy

    def start(self, command, protocol_log=False, **kwargs):
        """A client of the compositor, started as its user with nothing but the compositor in its
        environment (no X display): a Popen. With protocol_log, libwayland logs the client's every
        request and event on its standard error (WAYLAND_DEBUG=client; protocol_log.py reads it)."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        env = self.client_environment()
        if protocol_log:
            env["WAYLAND_DEBUG"] = "client"
        return subprocess.Popen(self._as_user(command), env=env, **kwargs)

    def run(self, *command, check=True):
        """Runs a client to its end: its standard output as bytes (None where it failed and check
        is false)."""
        done = subprocess.run(self._as_user(list(command)), env=self.client_environment(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=WAIT)
        if done.returncode != 0:
            if check:
                raise RuntimeError(f"{' '.join(command)}: status {done.returncode}: "
                                   + done.stderr.decode(errors="replace").strip())
            return None
        return done.stdout

    def message(self, *arguments):
        """A swaymsg command or question, and sway's answer as JSON."""
        return json.loads(self.run("swaymsg", "--raw", *arguments))

    def views(self):
        """Every window sway shows, as the dicts of its tree."""
        pending, found = [self.message("-t", "get_tree")], []
        while pending:
            node = pending.pop()
            if node.get("app_id") or node.get("window_properties"):
                found.append(node)
            pending.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return found

    def wait_for_view(self, app_id, program):
        """The window of that app_id once it is mapped and sway has given it the keyboard (as it maps
        it). Qt makes the window active a roundtrip later, and keys that come before are lost to its
        shortcuts: protocol_log.WindowLog.active tells when they reach it."""
        def focused():
            if program.poll() is not None:
                raise RuntimeError(f"the program ended with status {program.returncode} before its window "
                                   "came")
            return next((v for v in self.views() if v.get("app_id") == app_id and v.get("focused")), None)
        return wait_until(f"a focused window of {app_id}", focused)

    def keys(self, *arguments):
        """Keys sent as wtype sends them (-M alt -k c -m alt: Alt+C), once what the keys before did
        has been seen. The compositor passes them to the focused window after every event it sent
        that window before (a new scale among them).

        Each wtype stays on the seat after its keys, until the one after it has typed: sway 1.10
        makes a keyboard that comes while the seat has none the seat's own before its keymap
        comes, and tells the focused window it has no keymap, which Qt reports ("unknown keymap
        format: 0"); a keyboard that comes beside one that has typed takes over as it types."""
        self._keyboards_running()
        for keyboard in self.keyboards[:-1]:  # the last one typed, and holds the seat
            keyboard.terminate()
            keyboard.wait()
        self.keyboards = self.keyboards[-1:]
        self.keyboards.append(self.start(["wtype", *arguments, "-s", _HOUR]))

    def clear_clipboard(self):
        self.run("wl-copy", "--clear")

    def clipboard_types(self):
        """The targets on the clipboard, in the order offered; empty while nothing is copied."""
        listed = self.run("wl-paste", "--list-types", check=False)
        return listed.decode().split() if listed else []

    def wait_for_copy(self, what="a copy on the clipboard"):
        """The targets of the next copy, once it is on the clipboard (cleared before the copy)."""
        return wait_until(what, self.clipboard_types)

    def paste(self, target):
        """The clipboard's bytes in that target, as a program pasting it receives them."""
        return self.run("wl-paste", "--no-newline", "--type", target)

    def set_scale(self, scale, output=OUTPUTS.format(1)):
        self.message("output", output, "scale", str(scale))

    def move_view(self, app_id, output):
        """Moves the window to that output, as a user moves it to another screen, and gives it the
        keyboard there."""
        self.message(f'[app_id="{app_id}"]', "move", "container", "to", "output", output)
        self.message(f'[app_id="{app_id}"]', "focus")

    def close_view(self, app_id):
        """The compositor closes the window, as its close button or keys do."""
        self.message(f'[app_id="{app_id}"]', "kill")

    def fractional_scales(self):
        """True when the compositor tells its clients fractional scales (wp_fractional_scale_v1);
        one without scales a window at the next whole scale and shrinks it."""
        return "wp_fractional_scale_manager_v1" in self.interfaces

    def stop(self):
        for process in self.keyboards + [self.server]:
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=WAIT)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()
