#!/usr/bin/python3
"""Start-up of Vexa, splash included, against a bare Qt program that starts the same way.

Vexa opens on its splash window and, two seconds later, loads and shows the main window.
bench/bare_window.cpp does the same with empty windows. Both report milestones on the
"vexa.startup" logging category, stamped with the monotonic clock, and are measured alike:

  splash      process start -> the splash's first painted frame
  hand-over   the splash's timer fires -> the main window's first painted frame
              (Vexa builds the whole main window inside it)
  peak memory the largest resident set of the process over the whole run (getrusage)

The programs alternate on one private Xvfb display, after a warm-up run each, and are closed
through their main window's close box once it has painted.
Goals: the splash at most 1.25 times the bare program's; the hand-over within 8 ms (half a
60 Hz frame), whatever the bare program takes; peak memory at most 1.35 times the bare
program's.

    cmake -S . -B build -G Ninja -DVEXA_BUILD_BENCH=ON && ninja -C build vexa bare_window
    /usr/bin/python3 bench/startup.py build            # --runs 15 for more runs
"""

import argparse
import os
import re
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "system"))
from desktop_session import DesktopSession, fail, wait_for  # noqa: E402

# measure: (unit, goal, whether the goal is a ratio to the bare program or Vexa's own figure)
GOALS = {"splash": ("ms", 1.25, "ratio"), "hand-over": ("ms", 8.0, "own"),
         "peak memory": ("MiB", 1.35, "ratio")}
PATTERN = "%{time boot} %{category}: %{message}"
MILESTONES = ("splash painted", "hand-over", "first paint")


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
    if process.returncode != 0:
        fail(f"{program} ended with {process.returncode}")
    for needed in MILESTONES:
        if needed not in found:
            fail(f"{program} logged no '{needed}' milestone: {found}")
    return {
        "splash": (found["splash painted"] - started) * 1000,
        "hand-over": (found["first paint"] - found["hand-over"]) * 1000,
        "peak memory": usage.ru_maxrss / 1024,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder (with bin/vexa and bin/bare_window)")
    parser.add_argument("--runs", type=int, default=7, help="measured runs of each program")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    programs = {"vexa": os.path.join(build, "bin", "vexa"),
                "bare": os.path.join(build, "bin", "bare_window")}
    for program in programs.values():
        if not os.access(program, os.X_OK):
            fail(f"{program} is missing: configure with -DVEXA_BUILD_BENCH=ON and build")

    results = {name: [] for name in programs}
    with tempfile.TemporaryDirectory(prefix="vexa-bench-") as work, DesktopSession() as session:
        for turn in range(1 + args.runs):
            order = ["vexa", "bare"] if turn % 2 == 0 else ["bare", "vexa"]
            for name in order:
                result = run_once(session, programs[name], work)
                if turn > 0:  # the first turn warms the caches
                    results[name].append(result)

    print(f"median of {args.runs} runs each   vexa      bare      ratio   goal")
    met = True
    for measure, (unit, goal, kind) in GOALS.items():
        vexa = statistics.median(r[measure] for r in results["vexa"])
        bare = statistics.median(r[measure] for r in results["bare"])
        ratio = vexa / bare if bare else float("inf")
        ok = (ratio if kind == "ratio" else vexa) <= goal
        met &= ok
        wanted = f"<= {goal}x" if kind == "ratio" else f"<= {goal:g} {unit}"
        print(f"{measure + ' (' + unit + ')':22} {vexa:8.2f}  {bare:8.2f}   {ratio:6.3f}x   "
              f"{wanted:10} {'met' if ok else 'MISSED'}")
    return 0 if met else 1


if __name__ == "__main__":
    sys.exit(main())
