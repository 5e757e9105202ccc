"""Drives the real velmora under a private Xvfb and reads the screen back.

Only the Python standard library and the X tools named in the setup script
are used: Xvfb, xdotool, xwininfo, xprop and ImageMagick's import. Every X
tool runs under `timeout`, and every wait polls the screen with a deadline
instead of sleeping for a guessed time.
"""

import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CAPTION = "Вельмора"
SKIP = 77  # ctest SKIP_RETURN_CODE
X_TOOLS = ("Xvfb", "xdotool", "xwininfo", "import")
GREEN = (0, 128, 0)
BOARD_W, BOARD_H = 1025, 534
SCREEN_W, SCREEN_H = 1280, 800


class Failure(Exception):
    pass


def check(cond, message):
    if not cond:
        raise Failure(message)


# Sanitizer builds start and draw several times slower; the CMake file
# passes a larger scale for them so that the deadlines stay meaningful.
TIME_SCALE = 1.0


def deadline(seconds):
    return time.monotonic() + seconds * TIME_SCALE


def missing_tools(tools=X_TOOLS):
    """None when every tool is installed; else the exit status to return.

    By hand a missing tool skips the test. With CI set in the environment it
    fails it: a run that skipped the real window has not tested it."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if not missing:
        return None
    named = ", ".join(missing)
    if os.environ.get("CI"):
        print(f"FAIL: {named} not installed; CI runs every real-window test, so this cannot be skipped",
              file=sys.stderr)
        return 1
    print(f"SKIP: {named} not installed", file=sys.stderr)
    return SKIP


class Screen:
    """One screenshot of the whole root window, as packed RGB bytes."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def parse_ppm(raw):
        # P6 header: magic, width, height, maxval, each ended by whitespace;
        # comments are not written by import.
        fields, pos = [], 0
        while len(fields) < 4:
            while raw[pos : pos + 1].isspace():
                pos += 1
            start = pos
            while not raw[pos : pos + 1].isspace():
                pos += 1
            fields.append(raw[start:pos])
        pos += 1
        check(fields[0] == b"P6", "screenshot is not a binary PPM")
        width, height, maxval = int(fields[1]), int(fields[2]), int(fields[3])
        check(maxval == 255, f"screenshot has maxval {maxval}, want 255")
        data = raw[pos : pos + width * height * 3]
        check(len(data) == width * height * 3, "screenshot is truncated")
        return Screen(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i : i + 3])

    def block(self, x, y, w, h):
        """The w x h rectangle at (x, y), row after row, as bytes."""
        rows = []
        for yy in range(y, y + h):
            i = (yy * self.width + x) * 3
            rows.append(self.data[i : i + w * 3])
        return b"".join(rows)

    def save_png(self, path):
        import struct
        import zlib

        rows = b"".join(
            b"\0" + self.data[y * self.width * 3 : (y + 1) * self.width * 3] for y in range(self.height)
        )

        def chunk(kind, body):
            crc = zlib.crc32(kind + body) & 0xFFFFFFFF
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def send_wm_delete(display, window):
    """Asks the window to close the way a window manager does.

    There is no window manager here, and `xdotool windowclose` destroys the
    window behind the toolkit's back: the program keeps running without a
    window and never gets its close event. A WM_DELETE_WINDOW client message
    is what a window manager's close button sends, so we send that, through
    libX11 by ctypes.
    """
    name = ctypes.util.find_library("X11") or "libX11.so.6"
    x11 = ctypes.CDLL(name)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_XEvent)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    check(dpy, f"cannot open display {display} for the close request")
    try:
        ev = _XEvent()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = window
        ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.data[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        ev.xclient.data[1] = 0  # CurrentTime
        check(x11.XSendEvent(dpy, window, 0, 0, ctypes.byref(ev)) != 0, "XSendEvent failed")
        x11.XSync(dpy, 0)
    finally:
        x11.XCloseDisplay(dpy)


def _die_with_parent():
    # Runs in the child before exec: if the test itself is killed (a ctest
    # timeout), the X server and the game go with it instead of lingering.
    libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
    libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def _raise_on_term(signum, frame):
    raise Failure(f"stopped by signal {signum}")


class Session:
    """A private X server, a private runtime directory, and the programs
    started on them; everything is torn down on exit, also after a failure."""

    def __init__(self, velmora, screen=(SCREEN_W, SCREEN_H), program_env=None):
        """screen: the X screen's width and height. program_env: variables
        set for the started programs only, after the Qt ones are cleared, so
        that a test can ask for QT_SCALE_FACTOR on purpose."""
        self.velmora = velmora
        self.screen_size = screen
        self.program_env = dict(program_env or {})
        self.tmp = tempfile.mkdtemp(prefix="velmora-e2e-")
        self.runtime = self.new_runtime_dir()
        self.xvfb = None
        self.display = None
        self.programs = []

    def new_runtime_dir(self):
        path = tempfile.mkdtemp(prefix="run-", dir=self.tmp)
        os.chmod(path, 0o700)
        return path

    def __enter__(self):
        try:
            self._start_xvfb()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, tb):
        if kind is not None and self.display is not None:
            self._keep_failure_screenshot()
        self.close()
        return False

    def _start_xvfb(self):
        # -displayfd lets the server pick a free display and tell us which:
        # no race with parallel tests over display numbers.
        read_fd, write_fd = os.pipe()
        log = open(os.path.join(self.tmp, "xvfb.log"), "wb")
        width, height = self.screen_size
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,),
            stdout=log,
            stderr=log,
            preexec_fn=_die_with_parent,
        )
        log.close()
        os.close(write_fd)
        got = b""
        end = deadline(20)
        os.set_blocking(read_fd, False)
        while not got.endswith(b"\n"):
            check(time.monotonic() < end, "Xvfb did not report its display")
            check(self.xvfb.poll() is None, f"Xvfb ended early: {self._xvfb_log()}")
            try:
                part = os.read(read_fd, 64)
            except BlockingIOError:
                time.sleep(0.02)
                continue
            check(part, f"Xvfb closed its display fd: {self._xvfb_log()}")
            got += part
        os.close(read_fd)
        self.display = ":" + got.decode().strip()

    def _xvfb_log(self):
        try:
            with open(os.path.join(self.tmp, "xvfb.log"), "rb") as f:
                return f.read().decode(errors="replace")[-2000:]
        except OSError:
            return ""

    def env(self, runtime=None):
        env = dict(os.environ)
        for name in (
            "QT_SCALE_FACTOR",
            "QT_SCREEN_SCALE_FACTORS",
            "QT_AUTO_SCREEN_SCALE_FACTOR",
            "QT_ENABLE_HIGHDPI_SCALING",
            "QT_FONT_DPI",
            "QT_QPA_PLATFORM",
            "WAYLAND_DISPLAY",
            "SESSION_MANAGER",
        ):
            env.pop(name, None)
        # For sanitizer builds: leaks of the system libraries under the
        # toolkit are not ours to fix.
        supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        lsan = env.get("LSAN_OPTIONS", "")
        env["LSAN_OPTIONS"] = (lsan + ":" if lsan else "") + f"suppressions={supp}"
        env.update(
            DISPLAY=self.display,
            LANG="C.UTF-8",
            LC_ALL="C.UTF-8",
            XDG_RUNTIME_DIR=runtime or self.runtime,
            QT_QPA_PLATFORM="xcb",
        )
        return env

    def program_environment(self, runtime=None):
        """What a started program gets: env() with program_env on top."""
        env = self.env(runtime)
        env.update(self.program_env)
        return env

    def run_x(self, args, seconds=10, ok=(0,)):
        """Runs an X tool under `timeout`; returns its stdout."""
        proc = subprocess.run(
            ["timeout", str(max(1, round(seconds * TIME_SCALE)))] + args,
            env=self.env(),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
        )
        if proc.returncode not in ok:
            raise Failure(f"{' '.join(args)} exited {proc.returncode}: {proc.stderr.decode(errors='replace').strip()}")
        return proc.stdout.decode(errors="replace")

    def start(self, runtime=None):
        """Starts velmora; returns the Popen. The program is killed at teardown."""
        n = len(self.programs) + 1
        log = open(os.path.join(self.tmp, f"velmora-{n}.log"), "wb")
        proc = subprocess.Popen(
            [self.velmora],
            env=self.program_environment(runtime),
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=log,
            cwd=self.tmp,
            preexec_fn=_die_with_parent,
        )
        log.close()
        proc.log_path = log.name
        self.programs.append(proc)
        return proc

    def program_log(self, proc):
        try:
            with open(proc.log_path, "rb") as f:
                return f.read().decode(errors="replace")[-3000:]
        except OSError:
            return ""

    def windows_of(self, proc, sync=False, seconds=10):
        """Visible windows of proc whose name is exactly the caption."""
        args = ["xdotool", "search", "--all"]
        if sync:
            args.append("--sync")
        args += ["--onlyvisible", "--pid", str(proc.pid), "--name", f"^{CAPTION}$"]
        out = self.run_x(args, seconds=seconds, ok=(0, 1, 124))  # 124: timed out, none found
        return [int(w) for w in out.split()]

    def window_geometry(self, window):
        """(x, y, width, height) of the window on the screen."""
        out = self.run_x(["xwininfo", "-id", str(window)])
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (
            int(values["Absolute upper-left X"]),
            int(values["Absolute upper-left Y"]),
            int(values["Width"]),
            int(values["Height"]),
        )

    def visible_captioned_windows(self):
        out = self.run_x(["xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$"], ok=(0, 1))
        return [int(w) for w in out.split()]

    def open_game(self, runtime=None):
        proc = self.start(runtime)
        return Game(self, proc)

    def screenshot(self):
        proc = subprocess.run(
            ["timeout", str(max(1, round(10 * TIME_SCALE))), "import", "-window", "root", "-depth", "8", "ppm:-"],
            env=self.env(),
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
        )
        check(proc.returncode == 0, f"import failed: {proc.stderr.decode(errors='replace')}")
        return Screen.parse_ppm(proc.stdout)

    def _keep_failure_screenshot(self):
        # A picture of the screen at the failure is the quickest way to see
        # what went wrong; it goes into the working directory (for ctest, the
        # build tree's tests/e2e).
        try:
            target = os.getcwd()
            label = "-".join([os.path.basename(sys.argv[0])] + sys.argv[2:3]).replace(os.sep, "_")
            name = os.path.join(target, f"e2e-failure-{label}.png")
            self.screenshot().save_png(name)
            print(f"screen at failure: {name}", file=sys.stderr)
        except Exception as e:  # the failure itself matters more
            print(f"(no failure screenshot: {e})", file=sys.stderr)

    def close(self):
        for proc in self.programs:
            if proc.poll() is None:
                proc.kill()
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
        if self.xvfb is not None and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)


class Game:
    """One running velmora with its window found and its board located."""

    # Two presses this close in time and place would reach the toolkit as a
    # double click, not as a second press.
    DOUBLE_CLICK_GAP = 0.6
    DOUBLE_CLICK_DISTANCE = 12

    def __init__(self, session, proc):
        self.session = session
        self.proc = proc
        self.window = None
        self.last_press = None  # (time, x, y) on the screen
        self.find_window()
        self.locate_board()

    # -- window -------------------------------------------------------------

    def find_window(self):
        end = deadline(20)
        while True:
            windows = self.session.windows_of(self.proc, sync=True, seconds=10)
            if windows:
                break
            check(self.proc.poll() is None, f"velmora exited with {self.proc.returncode} before showing a window:\n"
                  + self.session.program_log(self.proc))
            check(time.monotonic() < end, "no visible window named " + CAPTION)
        check(len(windows) == 1, f"velmora shows {len(windows)} windows named {CAPTION}")
        self.window = windows[0]

    def geometry(self):
        return self.session.window_geometry(self.window)

    def locate_board(self):
        """Finds the board: the window's left edge, and its first board-green
        row a few pixels in from the left (the menu bar lies above it)."""
        end = deadline(10)
        while True:
            x, y, w, h = self.geometry()
            shot = self.session.screenshot()
            top = None
            for yy in range(y, min(y + h, shot.height)):
                if shot.pixel(x + 5, yy) == GREEN:
                    top = yy
                    break
            if top is not None and top > y:
                break
            check(time.monotonic() < end, "no board-green row in the window")
            time.sleep(0.05)
        self.win = (x, y, w, h)
        self.ox, self.oy = x, top
        self.board_size = (w, y + h - top)

    def alive(self):
        return self.proc.poll() is None

    def wait_exit(self, seconds):
        try:
            return self.proc.wait(timeout=seconds * TIME_SCALE)
        except subprocess.TimeoutExpired:
            return None

    def request_close(self):
        send_wm_delete(self.session.display, self.window)

    # -- screen -------------------------------------------------------------

    def board_shot(self):
        return BoardShot(self.session.screenshot(), self.ox, self.oy)

    def wait_for(self, what, problems_of, seconds=5):
        """Polls screenshots until problems_of(shot) returns no problem."""
        end = deadline(seconds)
        while True:
            shot = self.board_shot()
            problems = problems_of(shot)
            if not problems:
                return shot
            if time.monotonic() > end:
                listed = "\n  ".join(problems[:25])
                more = f"\n  ... and {len(problems) - 25} more" if len(problems) > 25 else ""
                raise Failure(f"{what}: still wrong after {seconds * TIME_SCALE:.0f} s:\n  {listed}{more}")
            time.sleep(0.03)

    def hold(self, what, problems_of, seconds):
        """Fails if any screenshot within `seconds` shows a problem."""
        end = deadline(seconds)
        while True:
            problems = problems_of(self.board_shot())
            check(not problems, f"{what}: " + "\n  ".join(problems[:25]))
            if time.monotonic() > end:
                return
            time.sleep(0.03)

    # -- input --------------------------------------------------------------

    def _pointer(self, bx, by):
        sx, sy = self.ox + bx, self.oy + by
        if self.last_press is not None:
            t, px, py = self.last_press
            if abs(px - sx) + abs(py - sy) < self.DOUBLE_CLICK_DISTANCE:
                wait = self.DOUBLE_CLICK_GAP - (time.monotonic() - t)
                if wait > 0:
                    time.sleep(wait)
        # --sync waits for the pointer to move, so it would hang on a move
        # to where the pointer already is.
        here = self.session.run_x(["xdotool", "getmouselocation", "--shell"])
        loc = dict(line.split("=", 1) for line in here.split())
        if (int(loc["X"]), int(loc["Y"])) != (sx, sy):
            self.session.run_x(["xdotool", "mousemove", "--sync", str(sx), str(sy)])
        self.last_press = (time.monotonic(), sx, sy)

    def press(self, bx, by, button=1):
        """A press and release at board point (bx, by). Cards act on the
        press, the stock, the column bases and the background on the click
        that the release completes, so one call serves both."""
        self._pointer(bx, by)
        self.session.run_x(["xdotool", "mousedown", str(button), "mouseup", str(button)])

    click = press

    def focus(self):
        self.session.run_x(["xdotool", "windowfocus", "--sync", str(self.window)])

    def key(self, *keys):
        """Keys go to the focused window: without focus Esc still arrives
        but the menu shortcuts don't fire."""
        self.focus()
        self.session.run_x(["xdotool", "key", "--clearmodifiers"] + list(keys))

    # -- menus --------------------------------------------------------------

    def menu_titles(self):
        """Centres of the menu titles on the screen, found as clusters of dark
        text pixels in the menu bar."""
        x, y, w, _ = self.win
        shot = self.session.screenshot()
        dark = []
        # A window larger than the screen runs off its right edge.
        for xx in range(x, min(x + w, shot.width)):
            col_dark = False
            for yy in range(y, self.oy):
                r, g, b = shot.pixel(xx, yy)
                if r + g + b < 300:
                    col_dark = True
                    break
            dark.append(col_dark)
        clusters, start, gap = [], None, 0
        for i, d in enumerate(dark + [False] * 20):
            if d:
                if start is None:
                    start = i
                gap, last = 0, i
            elif start is not None:
                gap += 1
                if gap > 8:
                    clusters.append((start, last))
                    start = None
        return [(x + (a + b) // 2, (y + self.oy) // 2) for a, b in clusters]

    def visible_windows(self):
        # The root window matches any --pid search, so callers compare sets.
        out = self.session.run_x(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid), "--name", ""], ok=(0, 1)
        )
        return {int(w) for w in out.split()}

    def choose(self, title_index, downs):
        """Clicks the menu title (0 "Игра", 1 "ESC", 2 "Разное"), then takes
        the item `downs` places down (the menu itself skips separators) with
        the arrow keys and Return."""
        self.menu_keys(title_index, ["Down"] * downs + ["Return"])

    def menu_keys(self, title_index, keys):
        """Clicks the menu title, waits for its menu to open, types `keys`
        into it and waits for it to close."""
        titles = self.menu_titles()
        check(len(titles) == 3, f"found {len(titles)} menu titles in the menu bar, want 3")
        tx, ty = titles[title_index]
        before = self.visible_windows()
        self._pointer(tx - self.ox, ty - self.oy)
        self.session.run_x(["xdotool", "click", "1"])
        end = deadline(5)
        while not (self.visible_windows() - before):
            check(time.monotonic() < end, f"menu {title_index + 1} did not open")
            time.sleep(0.03)
        self.session.run_x(["xdotool", "key"] + keys)
        end = deadline(5)
        while self.visible_windows() - before:
            check(time.monotonic() < end, f"menu {title_index + 1} is still open")
            time.sleep(0.03)


class BoardShot:
    """A screenshot read in board coordinates."""

    def __init__(self, screen, ox, oy):
        self.screen, self.ox, self.oy = screen, ox, oy

    def pixel(self, x, y):
        return self.screen.pixel(self.ox + x, self.oy + y)

    def block(self, x, y, w, h):
        return self.screen.block(self.ox + x, self.oy + y, w, h)

    def save_png(self, path):
        self.screen.save_png(path)


def main(tests, argv=None):
    """Runs the named test: argv is [velmora, name, (--time-scale N)]."""
    global TIME_SCALE
    argv = list(sys.argv[1:] if argv is None else argv)
    if "--time-scale" in argv:
        i = argv.index("--time-scale")
        TIME_SCALE = float(argv[i + 1])
        del argv[i : i + 2]
    if len(argv) != 2 or argv[1] not in tests:
        print(f"usage: {sys.argv[0]} VELMORA {{{','.join(tests)}}} [--time-scale N]", file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, _raise_on_term)
    status = missing_tools()
    if status is not None:
        return status
    velmora, name = os.path.abspath(argv[0]), argv[1]
    check(os.access(velmora, os.X_OK), f"{velmora} is not an executable")
    try:
        tests[name](velmora)
    except Failure as e:
        print(f"FAIL {name}: {e}", file=sys.stderr)
        return 1
    print(f"PASS {name}")
    return 0
