#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first frame under a private Xvfb, programs side by side and interleaved.

    python3 bench/startup.py --runs 15 --prog ours=build/bench/enshukaku_first_frame \
        --prog floor=FLOOR_BUILD/enshukaku

Each program is started RUNS times (one more first, not counted, so that every file it reads
is in the page cache) and must print `FIRST_FRAME <monotonic seconds> [<VmHWM kB>]` once its
first frame has been handed to the X server: the time counted runs from just before the process
is spawned to that moment. The benchmark's enshukaku_first_frame starts as the program does and
ends there; a program that goes on is ended once it has told its first frame. Also printed:
the most memory each run held by then (VmHWM), as told or else read while it still runs.
Xvfb's display number is taken from BARS_DISPLAY_BASE (default 400) upwards.
"""
import argparse, os, signal, statistics, subprocess, sys, time


def free_display(base):
    for n in range(base, base + 60):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return n
    sys.exit("no free X display from :%d on" % base)


def start_xvfb(base):
    n = free_display(base)
    xvfb = subprocess.Popen(["Xvfb", ":%d" % n, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists("/tmp/.X11-unix/X%d" % n):
            return xvfb, ":%d" % n
        time.sleep(0.05)
    xvfb.terminate()
    sys.exit("Xvfb did not start on :%d" % n)


def peak_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            return int(next(l for l in f if l.startswith("VmHWM:")).split()[1])
    except (OSError, StopIteration):
        return None


def one_run(exe, env):
    """Milliseconds from spawn to the first frame, and VmHWM in KiB there (None if gone)."""
    t0 = time.monotonic()  # CLOCK_MONOTONIC, the clock the programs tell
    proc = subprocess.Popen([exe], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        for line in proc.stdout:
            words = line.split()
            if words[:1] == [b"FIRST_FRAME"]:
                kib = int(words[2]) if len(words) > 2 else peak_kib(proc.pid)
                return (float(words[1]) - t0) * 1000, kib
        sys.exit("%s ended (status %s) without telling its first frame" % (exe, proc.wait()))
    finally:
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        proc.wait()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--runs", type=int, default=15)
    ap.add_argument("--prog", action="append", required=True, help="NAME=PATH")
    a = ap.parse_args()
    progs = [p.split("=", 1) for p in a.prog]
    xvfb, display = start_xvfb(int(os.environ.get("BARS_DISPLAY_BASE", "400")))
    env = dict(os.environ, DISPLAY=display, FLOOR_FIRST_FRAME="1")
    env.pop("QT_QPA_PLATFORM", None)
    results = {name: [] for name, _ in progs}
    try:
        for run in range(a.runs + 1):
            for name, exe in progs if run % 2 == 0 else reversed(progs):
                ms, kib = one_run(exe, env)
                if run > 0:
                    results[name].append((ms, kib))
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("start-up to the first frame, %d runs: median [min-max] ms; VmHWM there" % a.runs)
    for name, runs in results.items():
        ms = [r[0] for r in runs]
        kib = [r[1] for r in runs if r[1] is not None]
        memory = "%.1f MiB" % (statistics.median(kib) / 1024) if kib else "-"
        print("%-10s %6.1f [%.1f-%.1f]  %s" % (name, statistics.median(ms), min(ms), max(ms), memory))


if __name__ == "__main__":
    main()
