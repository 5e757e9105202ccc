#!/usr/bin/env python3
"""Start-up time and peak memory of velmora against a bare Qt window.

Both programs are started in turn on one private Xvfb, several times each.
The time runs from just before the exec to the first frame: the window is
mapped and its client area shows board-green pixels (for velmora, with the
cards drawn on it). The screen is read by XGetImage through ctypes, one
column of pixels at a time, so polling costs well under a millisecond. The
peak memory is VmHWM from /proc at that first frame. The goals: velmora
starts within 1.5 times the bare window's time and with at most 16 MiB more
peak memory.

    python3 bench/startup/run.py [--build build/release] [--runs 10] [--compare OTHER_VELMORA]

--compare measures another velmora binary in the same runs, say one built
before a change, so that both are measured side by side.
"""

import argparse
import ctypes
import ctypes.util
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

sys.dont_write_bytecode = True  # keep the source tree clean
import harness  # noqa: E402  (the e2e tests' Xvfb session)

GREEN = (0, 128, 0)
GOAL_TIME_RATIO = 1.5
GOAL_EXTRA_MIB = 16.0


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class ScreenReader:
    """Reads pixel columns of the root window straight from the X server."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.POINTER(_XImage)
        x11.XGetImage.argtypes = [
            ctypes.c_void_p,
            ctypes.c_ulong,
            ctypes.c_int,
            ctypes.c_int,
            ctypes.c_uint,
            ctypes.c_uint,
            ctypes.c_ulong,
            ctypes.c_int,
        ]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit(f"cannot open display {display}")
        self.root = x11.XDefaultRootWindow(self.dpy)

    def pixels(self, x, y, w, h):
        """Pixels (r, g, b) of the w x h rectangle at (x, y), row by row."""
        img = self.x11.XGetImage(self.dpy, self.root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
        if not img:
            return []
        im = img.contents
        if im.bits_per_pixel != 32:
            raise SystemExit(f"unexpected {im.bits_per_pixel} bits per pixel")
        raw = ctypes.string_at(im.data, im.bytes_per_line * h)
        self.x11.XFree(im.data)
        self.x11.XFree(img)
        # ZPixmap on a little-endian TrueColor 24-bit visual: B, G, R, pad.
        return [
            (raw[i + 2], raw[i + 1], raw[i])
            for row in range(h)
            for i in range(row * im.bytes_per_line, row * im.bytes_per_line + 4 * w, 4)
        ]

    def close(self):
        self.x11.XCloseDisplay(self.dpy)


def first_frame(screen, with_cards):
    """True once the window shows its board: green down most of the screen's
    middle column and, for velmora, the stock picture drawn on it."""
    col = screen.pixels(harness.SCREEN_W // 2, 0, 1, harness.SCREEN_H)
    greens = [y for y, p in enumerate(col) if p == GREEN]
    if len(greens) < 300:
        return False
    if not with_cards:
        return True
    # The board's top margin is green from its left edge on; the stock
    # picture lies 890 .. 1009 from that edge, 15 .. 111 from the top.
    top = greens[0]
    row = screen.pixels(0, top + 5, harness.SCREEN_W, 1)
    left = next(x for x, p in enumerate(row) if p == GREEN)
    stock = screen.pixels(left + 890 + 35, top + 15, 1, 96)
    return any(p != GREEN and p != (0, 0, 0) for p in stock)


def peak_kib(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def measure(session, screen, program, with_cards):
    session.velmora = program
    start = time.monotonic()
    proc = session.start()
    try:
        end = start + 30
        while not first_frame(screen, with_cards):
            time.sleep(0.002)  # Xvfb is single-threaded: leave it room for the program
            if proc.poll() is not None:
                raise SystemExit(f"{program} exited with {proc.returncode}:\n{session.program_log(proc)}")
            if time.monotonic() > end:
                raise SystemExit(f"{program} showed no frame within 30 s")
        took = time.monotonic() - start
        return took, peak_kib(proc.pid)
    finally:
        proc.kill()
        proc.wait()
        session.programs.remove(proc)
        # Wait for the window to leave the screen before the next start.
        gone = time.monotonic() + 10
        while first_frame(screen, False) and time.monotonic() < gone:
            time.sleep(0.01)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"), help="the CMake build directory")
    parser.add_argument("--runs", type=int, default=10, help="starts of each program")
    parser.add_argument("--compare", help="another velmora binary to measure in the same runs")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    velmora = os.path.join(args.build, "window", "qt", "velmora")
    bare = os.path.join(args.build, "bench", "startup", "bare_window")
    programs = [("velmora", velmora, True), ("bare", bare, False)]
    if args.compare:
        programs.append(("compared", os.path.abspath(args.compare), True))
    for _, path, _ in programs:
        if not os.access(path, os.X_OK):
            raise SystemExit(f"{path} is missing: build {args.build} first")

    results = {name: [] for name, _, _ in programs}
    with harness.Session(velmora) as session:
        screen = ScreenReader(session.display)
        try:
            # One start of each first, unmeasured: it fills the file cache.
            for _, path, cards in programs:
                measure(session, screen, path, cards)
            for _ in range(args.runs):
                for name, path, cards in programs:
                    results[name].append(measure(session, screen, path, cards))
        finally:
            screen.close()
            session.velmora = velmora

    print(f"start-up to first frame, {args.runs} runs each, one Xvfb, {os.path.basename(args.build)} build")
    if args.compare:
        print(f"compared: {args.compare}")
    print(f"{'program':10} {'median ms':>10} {'min ms':>8} {'max ms':>8} {'VmHWM MiB':>10}")
    time_ms, peak_mib = {}, {}
    for name, runs in results.items():
        times = [t * 1000 for t, _ in runs]
        peaks = [p for _, p in runs if p is not None]
        time_ms[name] = statistics.median(times)
        peak_mib[name] = statistics.median(peaks) / 1024 if peaks else float("nan")
        print(f"{name:10} {time_ms[name]:10.1f} {min(times):8.1f} {max(times):8.1f} {peak_mib[name]:10.1f}")
    for name in results:
        if name == "bare":
            continue
        ratio = time_ms[name] / time_ms["bare"]
        extra = peak_mib[name] - peak_mib["bare"]
        print(f"{name} / bare: time {ratio:.2f} (goal <= {GOAL_TIME_RATIO}: {'met' if ratio <= GOAL_TIME_RATIO else 'missed'}), "
              f"peak memory +{extra:.1f} MiB (goal <= {GOAL_EXTRA_MIB:.0f}: {'met' if extra <= GOAL_EXTRA_MIB else 'missed'})")


if __name__ == "__main__":
    main()
