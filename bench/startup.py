#!/usr/bin/env python3
"""Start-up of the main window against a bare Qt window, started the same way.

Times each program from process start to its first painted frame, as reported on the
"vexa.startup" logging category, and reads its peak memory (VmHWM) at that moment. The two
programs alternate, after warm-up runs, so both see the same caches and machine load.
Goals: time and peak memory at most 1.5 times the bare window's.

    cmake -S . -B build -G Ninja -DVEXA_BUILD_BENCH=ON && ninja -C build vexa bare_window
    python3 bench/startup.py build            # starts its own Xvfb when there is no display
    python3 bench/startup.py build --runs 40
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

GOAL = 1.5


def start_xvfb():
    """A private X server for machines without a display; returns (process, display)."""
    if not shutil.which("Xvfb"):
        sys.exit("startup.py: no display and no Xvfb (apt-get install xvfb)")
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("startup.py: Xvfb did not start")
    return server, ":" + number


def peak_memory_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def run_once(program, env):
    """Seconds from start to the first painted frame, and peak memory in KiB then."""
    began = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if "first paint" in line:
                elapsed = time.perf_counter() - began
                return elapsed, peak_memory_kib(process.pid)
        raise RuntimeError("%s ended without painting (exit %s)" % (program, process.wait()))
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder (with bin/vexa and bin/bare_window)")
    parser.add_argument("--runs", type=int, default=20, help="measured runs of each program")
    parser.add_argument("--warmup", type=int, default=3, help="unmeasured runs of each first")
    parser.add_argument("--autolaunch", action="store_true",
                        help="without a session bus, let each program launch one")
    args = parser.parse_args()

    programs = {"vexa": os.path.join(args.build, "bin", "vexa"),
                "bare": os.path.join(args.build, "bin", "bare_window")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit("startup.py: %s is missing: build with -DVEXA_BUILD_BENCH=ON" % path)

    env = dict(os.environ, QT_LOGGING_RULES="vexa.startup.info=true")
    env.pop("QT_QPA_PLATFORM", None)
    if not env.get("DBUS_SESSION_BUS_ADDRESS") and not args.autolaunch:
        # A desktop session has its bus. Without one, libdbus starts a bus for every process
        # that asks (dbus-launch), some 20 ms that no desktop user pays; a program with
        # accessible controls asks before its first paint, the bare window does not.
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=/nonexistent/vexa-bench-no-bus"
    server = None
    if not env.get("DISPLAY") and not env.get("WAYLAND_DISPLAY"):
        server, env["DISPLAY"] = start_xvfb()

    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    try:
        for turn in range(args.warmup + args.runs):
            order = ["vexa", "bare"] if turn % 2 == 0 else ["bare", "vexa"]
            for name in order:
                seconds, kib = run_once(programs[name], env)
                if turn >= args.warmup:
                    times[name].append(seconds)
                    memory[name].append(kib)
    finally:
        if server:
            server.terminate()
            server.wait()

    def row(name):
        t = statistics.median(times[name]) * 1000
        m = statistics.median(memory[name]) / 1024
        print("  %-12s %8.1f ms (fastest %5.1f)   peak %6.1f MiB"
              % (name, t, min(times[name]) * 1000, m))
        return t, m

    print("start to first paint, median of %d runs each" % args.runs)
    vexa_ms, vexa_mib = row("vexa")
    bare_ms, bare_mib = row("bare")
    time_ratio = vexa_ms / bare_ms
    memory_ratio = vexa_mib / bare_mib
    print("  ratio        %8.2fx (goal <= %.1fx)   %6.2fx (goal <= %.1fx)"
          % (time_ratio, GOAL, memory_ratio, GOAL))
    return 0 if time_ratio <= GOAL and memory_ratio <= GOAL else 1


if __name__ == "__main__":
    sys.exit(main())
