"""Twenty copies of velmora started in the same instant on one display and
one runtime directory: exactly one of them shows its window and stays, and
every other one ends with 0, silently.

Each copy is a shell that blocks opening a FIFO for reading and then turns
into velmora; opening the FIFO for writing lets all of them go at once.

    race.py VELMORA [--copies N] [--time-scale X]
"""

import argparse
import os
import shlex
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import stress  # noqa: E402
from stress import Failure, check, harness  # noqa: E402


def waiting_on_fifo(pid):
    """Whether pid sleeps in the open of a FIFO that has no writer yet."""
    try:
        with open(f"/proc/{pid}/wchan") as f:
            if f.read().strip() == "wait_for_partner":
                return True
        with open(f"/proc/{pid}/syscall") as f:
            return f.read().startswith("257 ")  # openat, still blocked
    except OSError:
        return False


def race(velmora, copies):
    with harness.Session(velmora) as s:
        fifo = os.path.join(s.tmp, "start")
        os.mkfifo(fifo)
        script = f'exec 3<{shlex.quote(fifo)}; exec 3<&-; exec "$0"'
        procs = [stress.start_program(s, prefix=["sh", "-c", script]) for _ in range(copies)]

        end = harness.deadline(10)
        while not all(waiting_on_fifo(p.pid) for p in procs) and time.monotonic() < end:
            time.sleep(0.01)
        ready = sum(waiting_on_fifo(p.pid) for p in procs)
        # The write end stays open until the end, so that a copy that was not
        # yet at its open does not block for good.
        gate = os.open(fifo, os.O_WRONLY)
        started = time.monotonic()
        try:
            end = harness.deadline(30)
            while sum(p.poll() is not None for p in procs) < copies - 1:
                check(time.monotonic() < end,
                      f"{sum(p.poll() is None for p in procs)} copies still run 30 s after the start")
                time.sleep(0.02)
            took = time.monotonic() - started
            left = [p for p in procs if p.poll() is None]
            check(len(left) == 1, f"{len(left)} copies run, want 1")
            game = harness.Game(s, left[0])  # exactly one window of its own, and the board
            for p in procs:
                if p is left[0]:
                    continue
                check(p.returncode == 0, f"a copy ended with {p.returncode}:\n{stress.read_file(p.err_path)}")
                check(not stress.stderr_size(p), f"a copy wrote to stderr:\n{stress.read_file(p.err_path)}")
            windows = s.visible_captioned_windows()
            check(windows == [game.window], f"visible windows named {harness.CAPTION}: {windows}, want [{game.window}]")
            check(stress.wait_idle(game.proc), "the remaining copy ended")
            check(not stress.stderr_size(game.proc),
                  f"the remaining copy wrote to stderr:\n{stress.read_file(game.proc.err_path)}")
        finally:
            os.close(gate)
        print(f"{copies} copies released together ({ready} seen waiting at the gate); "
              f"{copies - 1} ended with 0 within {took:.2f} s, one window stays")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("velmora")
    parser.add_argument("--copies", type=int, default=20)
    parser.add_argument("--time-scale", type=float, default=1.0)
    args = parser.parse_args(argv)
    harness.TIME_SCALE = args.time_scale
    status = harness.missing_tools()
    if status is not None:
        return status
    velmora = os.path.abspath(args.velmora)
    try:
        check(os.access(velmora, os.X_OK), f"{velmora} is not an executable")
        race(velmora, args.copies)
    except Failure as e:
        print(f"FAIL race: {e}", file=sys.stderr)
        return 1
    print("PASS race")
    return 0


if __name__ == "__main__":
    sys.exit(main())
