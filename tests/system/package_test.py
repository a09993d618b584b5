#!/usr/bin/python3
"""Builds the Debian package, unpacks it into a temporary root and runs both programs from
there: vexa-pick must answer, and vexa must start on a display, find its settings file and
help pages in the unpacked tree, and quit cleanly when its window is closed.

usage: package_test.py BUILD_DIR
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, fail, need, wait_for  # noqa: E402

APP_ID = "example.vexa.Vexa"


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        fail(f"{' '.join(command)} exited {result.returncode}:\n{result.stdout}{result.stderr}")
    return result.stdout


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    fail("no project version in CMakeCache.txt")


def check_package(build_dir, work):
    run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B",
         os.path.join(work, "pkg")])
    debs = glob.glob(os.path.join(work, "pkg", "vexa_*.deb"))
    if len(debs) != 1:
        fail(f"expected one vexa package, found {debs}")
    deb = debs[0]

    fields = {}
    for field in ("Package", "Version", "Architecture", "Depends"):
        fields[field] = run(["dpkg-deb", "-f", deb, field]).strip()
    if fields["Package"] != "vexa":
        fail(f"package name {fields['Package']!r}")
    if fields["Version"] != project_version(build_dir):
        fail(f"package version {fields['Version']} is not the project's")
    for library in ("libqt6widgets6", "libqt6svg6"):
        if library not in fields["Depends"]:
            fail(f"Depends lacks {library}: {fields['Depends']}")

    root = os.path.join(work, "root")
    run(["dpkg-deb", "-x", deb, root])
    return root, fields["Version"]


def check_layout(root, version):
    usr = os.path.join(root, "usr")
    expected = [
        "bin/vexa", "bin/vexa-pick", "share/vexa/VXA.ini", "share/vexa/rules/updated.ini",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    ] + [f"share/vexa/help/{page}" for page in
         ("welcome.html", "odds.html", "options.html", "league.html", "rules.html")]
    for path in expected:
        if not os.path.isfile(os.path.join(usr, path)):
            fail(f"the package lacks /usr/{path}")
    for program in ("bin/vexa", "bin/vexa-pick"):
        if not os.access(os.path.join(usr, program), os.X_OK):
            fail(f"/usr/{program} is not executable")

    desktop = os.path.join(usr, f"share/applications/{APP_ID}.desktop")
    metainfo = os.path.join(usr, f"share/metainfo/{APP_ID}.metainfo.xml")
    need("desktop-file-validate", "appstreamcli")
    run(["desktop-file-validate", desktop])
    run(["appstreamcli", "validate", "--no-net", metainfo])
    with open(desktop) as entry:
        text = entry.read()
    for line in ("Exec=vexa", f"Icon={APP_ID}"):
        if line not in text.splitlines():
            fail(f"the desktop entry lacks {line!r}")
    with open(metainfo) as info:
        if f'<release version="{version}"' not in info.read():
            fail(f"the metainfo names no release {version}")


def check_vexa_pick(root):
    pick = os.path.join(root, "usr/bin/vexa-pick")
    listing = run([pick, "--list"], cwd="/")
    if "powerball" not in listing or "USA: Powerball" not in listing:
        fail(f"vexa-pick --list does not list the lotteries:\n{listing}")
    draw = run([pick, "powerball"], cwd="/")
    numbers = [int(n) for n in re.findall(r"\b\d+\b", draw)]
    if len(numbers) < 6:
        fail(f"vexa-pick powerball drew no numbers:\n{draw}")


def check_vexa(root, work):
    vexa = os.path.join(root, "usr/bin/vexa")
    data = os.path.realpath(os.path.join(root, "usr/share/vexa"))
    log_path = os.path.join(work, "vexa.log")
    with DesktopSession() as session:
        process = session.start([vexa], log_path,
                                {"QT_LOGGING_RULES": "vexa.startup.info=true"})

        def log():
            with open(log_path, errors="replace") as f:
                return f.read()

        def main_window():
            if process.poll() is not None:
                fail(f"vexa ended early with {process.returncode}:\n{log()}")
            return session.window_titled("Vexa") if "first paint" in log() else None

        window = wait_for(main_window, 60, "the main window")

        text = log()
        for what, name in (("settings", "VXA.ini"), ("help", "welcome.html")):
            match = re.search(rf"^.*vexa\.startup: {what}: (\S+)$", text, re.M)
            if not match:
                fail(f"vexa logged no {what} path:\n{text}")
            path = os.path.realpath(match.group(1))
            if not path.startswith(data + os.sep) or os.path.basename(path) != name:
                fail(f"vexa took its {what} from {path}, not from {data}")
            if not os.path.isfile(path):
                fail(f"vexa's {what} file {path} does not exist")

        time.sleep(0.5)
        session.close(window)
        try:
            code = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("vexa did not quit when its window was closed")
        if code != 0:
            fail(f"vexa quit with {code}:\n{log()}")
        for bad in ("QPainter::", "Cannot open file", "Could not", "ASSERT"):
            if bad in log():
                fail(f"vexa complained while running:\n{log()}")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    need("cpack", "dpkg-deb")
    build_dir = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="vexa-package-") as work:
        root, version = check_package(build_dir, work)
        check_layout(root, version)
        check_vexa_pick(root)
        check_vexa(root, work)
    print("package test passed")


if __name__ == "__main__":
    main()
