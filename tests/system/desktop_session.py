"""A private desktop for system tests: an Xvfb display, optionally a D-Bus session bus with
the accessibility bus behind it, and the few things a person does with a window (find it,
type into it, close it) done through the X server, as a window manager or keyboard would.

Everything started here runs in its own process group and is ended when the session ends.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def need(*programs):
    for program in programs:
        if not shutil.which(program):
            fail(f"{program} is not installed (scripts/install-deps.sh --test installs it)")


def wait_for(predicate, timeout, what, interval=0.1):
    """Polls predicate() until it returns something true; fails the test after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def _become_subreaper():
    """Programs the buses start on demand outlive their parent; as the session's subreaper
    this process inherits them, so it can end and reap them instead of leaving zombies."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    except (OSError, AttributeError):
        pass


def _own_children():
    me = str(os.getpid())
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[1] == me:  # the parent's pid
            children.append(int(entry))
    return children


def _reap_inherited(grace=3.0):
    """Ends and reaps whatever the session's programs left behind."""
    deadline = time.monotonic() + grace
    signalled = False
    while True:
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            return
        if time.monotonic() > deadline:
            if signalled:
                return
            for pid in _own_children():
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            signalled = True
            deadline = time.monotonic() + grace
        time.sleep(0.05)


def _stop(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


class DesktopSession:
    """with DesktopSession(accessibility=True) as session: session.env is the environment for
    programs to start on the private display (and buses)."""

    def __init__(self, accessibility=False, size="1280x1024x24"):
        self.accessibility = accessibility
        self.size = size
        self.processes = []
        self.env = None
        self.display = None
        self._x = None
        self._tmp = None

    def __enter__(self):
        need("Xvfb")
        _become_subreaper()
        self._tmp = tempfile.TemporaryDirectory(prefix="vexa-session-")
        runtime = os.path.join(self._tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                            "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "XAUTHORITY")}
        env.update(XDG_RUNTIME_DIR=runtime, HOME=os.path.join(self._tmp.name, "home"),
                   XDG_CONFIG_HOME=os.path.join(self._tmp.name, "config"),
                   LC_ALL="C.UTF-8", LANG="C.UTF-8", NO_AT_BRIDGE="0")
        os.makedirs(env["HOME"])

        # Xvfb picks a free display number and tells it on a pipe.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size, "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.__exit__(None, None, None)
            fail("Xvfb did not start")
        self.display = ":" + number
        env["DISPLAY"] = self.display

        if not self.accessibility:
            # No session bus, as on a desktop that has none; without this libdbus would
            # launch one for every program that asks.
            env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/vexa-no-session-bus"
        else:
            need("dbus-daemon")
            read_end, write_end = os.pipe()
            bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
            os.close(write_end)
            self.processes.append(bus)
            with os.fdopen(read_end) as pipe:
                address = pipe.readline().strip()
            if not address:
                self.__exit__(None, None, None)
                fail("the D-Bus session bus did not start")
            env["DBUS_SESSION_BUS_ADDRESS"] = address
            # Qt exposes its widgets on the accessibility bus even with no screen reader
            # announced; GTK-based tools do the same with this variable.
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            env["GTK_A11Y"] = "atspi"
        self.env = env
        return self

    def __exit__(self, *exc):
        if self._x is not None:
            self._x.close()
            self._x = None
        for process in reversed(self.processes):
            _stop(process)
        self.processes.clear()
        _reap_inherited()
        if self._tmp is not None:
            self._tmp.cleanup()
            self._tmp = None
        return False

    def start(self, command, log_path, extra_env=None, cwd="/"):
        """Starts a program on the private display; its output goes to log_path."""
        env = dict(self.env)
        env.update(extra_env or {})
        log = open(log_path, "wb")
        process = subprocess.Popen(command, env=env, cwd=cwd, stdout=log,
                                   stderr=subprocess.STDOUT, start_new_session=True)
        log.close()
        self.processes.append(process)
        return process

    # --- the X server, as a window manager and a keyboard see it ---------------------------

    def x(self):
        if self._x is None:
            from Xlib import display
            self._x = display.Display(self.display)
        return self._x

    def windows(self):
        """Mapped top-level windows: (window, title)."""
        from Xlib import X
        d = self.x()
        found = []
        for window in d.screen().root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                name = window.get_full_text_property(d.intern_atom("_NET_WM_NAME"))
                found.append((window, name or window.get_wm_name() or ""))
            except Exception:  # window went away meanwhile
                continue
        return found

    def window_titled(self, title):
        for window, name in self.windows():
            if name == title:
                return window
        return None

    def main_window_titled(self, title):
        """The mapped window titled so that is not a splash screen: a splash may bear the
        program's title too, and on a busy machine still be on the screen, or the only window
        there, when the main window has been made."""
        from Xlib import X
        d = self.x()
        window_type = d.intern_atom("_NET_WM_WINDOW_TYPE")
        splash_type = d.intern_atom("_NET_WM_WINDOW_TYPE_SPLASH")
        for window, name in self.windows():
            if name != title:
                continue
            try:
                types = window.get_full_property(window_type, X.AnyPropertyType)
            except Exception:  # the window went away meanwhile
                continue
            if types is None or splash_type not in types.value:
                return window
        return None

    def focus(self, window):
        """Gives the keyboard focus to a window, as a window manager does on a click."""
        from Xlib import X
        d = self.x()
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.sync()

    def close(self, window):
        """Asks a window to close, as its close box does: WM_DELETE_WINDOW."""
        from Xlib import X
        from Xlib.protocol import event
        d = self.x()
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        message = event.ClientMessage(window=window, client_type=protocols,
                                      data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        d.sync()

    def press(self, *keys):
        """Real key presses through the XTEST extension: press("Alt_L", "t") holds Alt,
        types t and lets go, like a person's chord."""
        from Xlib import X, XK
        from Xlib.ext import xtest
        d = self.x()
        codes = []
        for key in keys:
            code = d.keysym_to_keycode(XK.string_to_keysym(key))
            if not code:
                fail(f"no key code for {key}")
            codes.append(code)
        for code in codes:
            xtest.fake_input(d, X.KeyPress, code)
            d.sync()
        for code in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, code)
            d.sync()
        time.sleep(0.05)
