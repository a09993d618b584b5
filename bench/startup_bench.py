#!/usr/bin/python3
"""Start-up and peak memory of Vexa against a bare Qt window program, in the same run.

usage: bench/startup_bench.py BUILD_DIR [RUNS]
BUILD_DIR is a build configured with -DVEXA_BUILD_BENCH=ON (it holds bin/vexa and
bin/bare_window). Each program runs RUNS times (default 7), alternating, on one private Xvfb
display, and is closed through its window once its main window has painted.

Milestones are read from the "vexa.startup" log, stamped with the monotonic clock:
  splash      process start -> the splash painted
  hand-over   the splash's timer fires -> the main window loaded and painted
  peak memory the largest resident set of the process (getrusage of the child)
Goal: Vexa within 1.5x of the bare program on each.
"""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "system"))
from desktop_session import DesktopSession, fail, wait_for  # noqa: E402

GOAL = 1.5
PATTERN = "%{time boot} %{category}: %{message}"


def run_once(session, program, work):
    log_path = os.path.join(work, "run.log")
    started = time.monotonic()
    process = session.start([program], log_path, {
        "QT_LOGGING_RULES": "vexa.startup.info=true", "QT_MESSAGE_PATTERN": PATTERN})

    def milestones():
        found = {}
        with open(log_path, errors="replace") as log:
            for line in log:
                match = re.match(r"\s*([\d.]+) vexa\.startup: (.+)$", line)
                if match:
                    found.setdefault(match.group(2).strip(), float(match.group(1)))
        return found

    def painted():
        if process.poll() is not None:
            fail(f"{program} ended early")
        return "first paint" in milestones()

    wait_for(painted, 60, f"{program} to paint its main window", interval=0.02)
    found = milestones()
    window = wait_for(lambda: session.window_titled("Vexa"), 10, "the main window")
    session.close(window)
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    session.processes.remove(process)
    for needed in ("splash painted", "hand-over", "first paint"):
        if needed not in found:
            fail(f"{program} logged no '{needed}' milestone: {found}")
    return {
        "splash": (found["splash painted"] - started) * 1000,
        "hand-over": (found["first paint"] - found["hand-over"]) * 1000,
        "peak memory": usage.ru_maxrss / 1024,
    }


def main():
    if len(sys.argv) not in (2, 3):
        fail(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 7
    programs = {"vexa": os.path.join(build, "bin", "vexa"),
                "bare": os.path.join(build, "bin", "bare_window")}
    for program in programs.values():
        if not os.access(program, os.X_OK):
            fail(f"{program} is missing: configure with -DVEXA_BUILD_BENCH=ON and build")

    results = {name: [] for name in programs}
    with tempfile.TemporaryDirectory(prefix="vexa-bench-") as work, DesktopSession() as session:
        for name, program in programs.items():  # one warm-up run each: page cache, fonts
            run_once(session, program, work)
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(run_once(session, program, work))

    units = {"splash": "ms", "hand-over": "ms", "peak memory": "MiB"}
    print(f"median of {runs} runs each       vexa       bare      ratio   goal <= {GOAL}x")
    worst = 0.0
    for measure, unit in units.items():
        vexa = statistics.median(r[measure] for r in results["vexa"])
        bare = statistics.median(r[measure] for r in results["bare"])
        ratio = vexa / bare if bare else float("inf")
        worst = max(worst, ratio)
        print(f"{measure + ' (' + unit + ')':28} {vexa:8.1f}   {bare:8.1f}   {ratio:6.2f}x   "
              f"{'met' if ratio <= GOAL else 'MISSED'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
