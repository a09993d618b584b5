#!/usr/bin/python3
"""Installs the build under a temporary prefix (cmake --install) and saves a setting there as
root: the save must go to root's own per-user copy, made from the shipped file, and leave the
installation's share/vexa/VXA.ini byte for byte as installed. The installed vexa must then
read that copy.

The save is made by the test helper ini_writer placed beside the installed programs, through
the same settings code and with the same names as vexa.

usage: installed_settings_test.py BUILD_DIR INI_WRITER
"""

import os
import selectors
import shutil
import subprocess
import sys
import tempfile
import time

ORGANIZATION = "Vexa Software"
APPLICATION = "Vexa"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def run(command, env=None):
    result = subprocess.run(command, capture_output=True, text=True, env=env, timeout=120)
    if result.returncode != 0:
        fail(f"{' '.join(command)} exited {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def settings_path_of_vexa(vexa, env):
    """The settings file the installed vexa reports at start-up."""
    env = dict(env, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="vexa.startup.info=true")
    process = subprocess.Popen([vexa], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               env=env)
    deadline = time.monotonic() + 60
    said = b""
    try:
        with selectors.DefaultSelector() as waiting:
            waiting.register(process.stderr, selectors.EVENT_READ)
            # A program that says nothing, or hangs, is given up on at the deadline rather
            # than waited for.
            while (left := deadline - time.monotonic()) > 0 and waiting.select(left):
                chunk = os.read(process.stderr.fileno(), 4096)
                if not chunk:
                    break
                said += chunk
                for line in said.decode(errors="replace").split("\n")[:-1]:  # whole lines
                    if "settings: " in line:
                        return line.split("settings: ", 1)[1].strip()
    finally:
        process.kill()
        process.wait()
        process.stderr.close()
    fail("vexa never reported its settings file:\n" + said.decode(errors="replace"))


def main():
    if len(sys.argv) != 3:
        fail(__doc__)
    build_dir, ini_writer = sys.argv[1], sys.argv[2]
    if os.geteuid() != 0:
        fail("this test checks an installation run as root; run it as root")

    with tempfile.TemporaryDirectory(prefix="vexa-installed-") as work:
        prefix = os.path.join(work, "prefix")
        run(["cmake", "--install", build_dir, "--prefix", prefix])
        bindir = os.path.join(prefix, "bin")
        shutil.copy2(ini_writer, bindir)
        shipped = os.path.join(prefix, "share", "vexa", "VXA.ini")
        with open(shipped, "rb") as file:
            installed_bytes = file.read()
        if b"viewall=0" not in installed_bytes:
            fail(f"{shipped} lacks viewall=0, which this test changes")

        home = os.path.join(work, "home")
        config = os.path.join(home, ".config")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config)
        env.pop("DISPLAY", None)
        user_copy = os.path.join(config, ORGANIZATION, APPLICATION, "VXA.ini")

        vexa = os.path.join(bindir, "vexa")
        if settings_path_of_vexa(vexa, env) != shipped:
            fail("before any save, vexa does not read the installed settings file")

        helper = os.path.join(bindir, os.path.basename(ini_writer))
        written = run([helper, "app", ORGANIZATION, APPLICATION, "odds", "viewall", "1"],
                      env=env).strip()
        if written != user_copy:
            fail(f"the save went to {written}, not to root's per-user copy {user_copy}")
        with open(shipped, "rb") as file:
            if file.read() != installed_bytes:
                fail(f"the save changed the installation's {shipped}")
        with open(user_copy, "rb") as file:
            if file.read() != installed_bytes.replace(b"viewall=0", b"viewall=1", 1):
                fail(f"{user_copy} is not the shipped file with the one change")

        read_by_vexa = settings_path_of_vexa(vexa, env)
        if read_by_vexa != user_copy:
            fail(f"after the save, vexa reads {read_by_vexa}, not {user_copy}")
    print("ok: the installed copy run as root saves to its per-user copy")


if __name__ == "__main__":
    main()
