#!/usr/bin/python3
"""Builds the Debian package and checks it as a Debian user meets it: lintian finds no fault,
its metainfo and desktop entry validate, and its copyright file and manual pages are where
Debian keeps them. As root, the package is then installed with apt, both programs are run
from /usr/bin (vexa-pick must answer, `man vexa-pick` must show its page, and vexa must start
on a display, find its settings file and help pages in /usr/share/vexa and quit cleanly when
its window is closed), and `apt remove --purge` must leave no file of it behind. The package
is purged at the end whatever happens, and the machine is left as the test found it. Not as
root, the package is unpacked into a temporary root and the programs are run from there
instead.

usage: package_test.py BUILD_DIR
"""

import contextlib
import fcntl
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, fail, need, wait_for  # noqa: E402

APP_ID = "org.example.vexa"
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Held while the package is installed, so that test runs of other build trees on this machine
# do not install or purge it under each other.
LOCK_FILE = "/run/lock/vexa-package-test.lock"
# Written before the test installs the package and removed once it is purged: a run that was
# killed in between (a CI time-out, a closed terminal) is told from a vexa the machine's owner
# installed, and its package purged by the next run. Outside every folder the leftover check
# looks at, and kept across reboots like the installed package itself.
INSTALLED_MARKER = "/var/tmp/vexa-package-test.installed"
# Folders where other programs keep files of their own making about installed packages, which
# no package owns and apt does not remove: not the package's leftovers.
OTHER_PROGRAMS_CACHES = {
    "/var/cache/man": "man-db's formatted manual pages",
}
# Folders no package writes to, which builds may fill while the test runs: not looked at.
NOT_PACKAGE_FOLDERS = {
    "/usr/local": "no package's; builds may be installed there meanwhile",
    "/var/cache/vexa/qt-win": "Qt for Windows, built by scripts/build-qt-windows.sh",
}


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


def build_package(build_dir, work):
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

    # No errors and no warnings. (Its infos, kept: the help pages live in the program's data
    # folder, where it looks for them, not under /usr/share/doc.)
    result = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0",
                             deb], capture_output=True, text=True)
    if result.returncode != 0:
        fail(f"lintian finds faults in the package:\n{result.stdout}{result.stderr}")
    return deb, fields["Version"]


def check_layout(root, version):
    usr = os.path.join(root, "usr")
    expected = [
        "bin/vexa", "bin/vexa-pick", "share/vexa/VXA.ini", "share/vexa/rules/updated.ini",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        "share/doc/vexa/copyright", "share/doc/vexa/changelog.gz",
        "share/man/man1/vexa.1.gz", "share/man/man1/vexa-pick.1.gz",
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
    # Only whether its web addresses answer is left to a machine on the network.
    report = run(["appstreamcli", "validate", "--pedantic", "--no-net", "--no-color", metainfo])
    if re.search(r"^[EWIP]: ", report, re.M):
        fail(f"appstreamcli finds fault with the metainfo:\n{report}")
    with open(desktop) as entry:
        text = entry.read()
    for line in ("Exec=vexa", f"Icon={APP_ID}"):
        if line not in text.splitlines():
            fail(f"the desktop entry lacks {line!r}")
    check_metainfo(metainfo, version)


def check_metainfo(path, version):
    component = ElementTree.parse(path).getroot()
    if component.findtext("project_license") != "MIT":
        fail(f"the metainfo gives the licence {component.findtext('project_license')!r}")
    if component.find(f"releases/release[@version='{version}'][@date]") is None:
        fail(f"the metainfo names no release {version} with its date")
    # The screenshots are the README's pictures, each with a caption.
    shots = component.findall("screenshots/screenshot")
    if not shots:
        fail("the metainfo shows no screenshot")
    for shot in shots:
        image = shot.findtext("image", "")
        name = os.path.basename(image)
        if not os.path.isfile(os.path.join(SOURCE_DIR, "docs", "screenshots", name)):
            fail(f"the metainfo's screenshot {image} is not one of docs/screenshots")
        if not shot.findtext("caption", "").strip():
            fail(f"the metainfo's screenshot {image} has no caption")


def check_vexa_pick(root, work):
    pick = os.path.join(root, "usr/bin/vexa-pick")
    # An installed vexa-pick reads the per-user settings and rules: a home of the test's own,
    # so that what this machine's user keeps there plays no part.
    home = os.path.join(work, "pick-home")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    listing = run([pick, "--list"], cwd="/", env=env)
    if "powerball" not in listing or "USA: Powerball" not in listing:
        fail(f"vexa-pick --list does not list the lotteries:\n{listing}")
    draw = run([pick, "powerball"], cwd="/", env=env)
    numbers = [int(n) for n in re.findall(r"\b\d+\b", draw)]
    if len(numbers) < 6:
        fail(f"vexa-pick powerball drew no numbers:\n{draw}")


def check_manual_page(work):
    """man finds the page by name, as a person types it. With NOCACHE man-db keeps no
    formatted copy of the page in /var/cache/man, which would outlive the package."""
    need("man")
    config = os.path.join(work, "manpath.config")
    with open(config, "w") as f:
        f.write("NOCACHE\n")
    page = run(["man", "-C", config, "vexa-pick"],
               env=dict(os.environ, MANPAGER="cat", MANWIDTH="80", LC_ALL="C.UTF-8"))
    for text in ("quick-pick lottery numbers", "--tickets", "EXIT STATUS"):
        if text not in page:
            fail(f"man vexa-pick does not show {text!r}:\n{page}")


def vexa_names():
    """Every path with "vexa" in its name where a package puts or leaves files."""
    found = set()
    for top in ("/usr", "/etc", "/opt", "/var/lib", "/var/cache"):
        for folder, dirs, files in os.walk(top):
            dirs[:] = [d for d in dirs if os.path.join(folder, d) not in NOT_PACKAGE_FOLDERS]
            found.update(os.path.join(folder, name) for name in dirs + files
                         if "vexa" in name.lower())
    return found


def other_programs_file(path):
    return any(path == top or path.startswith(top + os.sep) for top in OTHER_PROGRAMS_CACHES)


def remove_paths(paths):
    """Removes files and folders the test's own run made, deepest first."""
    for path in sorted(paths, key=len, reverse=True):
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path, ignore_errors=True)
        elif os.path.lexists(path):
            os.remove(path)


def installed(package):
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Status}", package],
                            capture_output=True, text=True)
    return result.returncode == 0 and "installed" in result.stdout.split()


@contextlib.contextmanager
def installed_package(deb):
    """Installs the package with apt and purges it on the way out, whatever happens."""
    need("apt-get", "dpkg-query")
    apt = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=120"]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    with open(LOCK_FILE, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if installed("vexa"):
            if not os.path.exists(INSTALLED_MARKER):
                fail("the vexa package is installed on this machine already; the test installs "
                     "and purges its own (apt remove --purge vexa first)")
            print("purging the vexa package an interrupted run of this test left installed")
            run(apt + ["remove", "--purge", "vexa"], env=env)
        before = vexa_names()
        files = []
        with open(INSTALLED_MARKER, "w") as marker:
            marker.write(f"{deb}\n")
        try:
            run(apt + ["install", "--no-install-recommends", deb], env=env)
            files = [f for f in run(["dpkg-query", "-L", "vexa"]).split("\n") if f]
            yield files
        finally:
            subprocess.run(apt + ["remove", "--purge", "vexa"], env=env, capture_output=True)
            made = vexa_names() - before
            # What other programs made about the package while it was installed goes too, so
            # the machine is as the test found it; it is no fault of the package's.
            remove_paths({path for path in made if other_programs_file(path)})
            if not installed("vexa"):
                os.remove(INSTALLED_MARKER)
        if installed("vexa"):
            fail("apt remove --purge vexa left the package installed")
        left = sorted({path for path in made if not other_programs_file(path)}
                      | {f for f in files if os.path.lexists(f) and not os.path.isdir(f)})
        if left:
            fail("apt remove --purge vexa left behind:\n" + "\n".join(left))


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
            return session.main_window_titled("Vexa") if "first paint" in log() else None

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
    need("cpack", "dpkg-deb", "lintian")
    build_dir = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="vexa-package-") as work:
        os.chmod(work, 0o755)  # apt reads the package as its own unprivileged user
        deb, version = build_package(build_dir, work)
        if os.geteuid() == 0:
            with installed_package(deb) as files:
                for program in ("/usr/bin/vexa", "/usr/bin/vexa-pick"):
                    if program not in files:
                        fail(f"dpkg does not list {program} as the package's")
                check_layout("/", version)
                check_vexa_pick("/", work)
                check_manual_page(work)
                check_vexa("/", work)
        else:
            print("not root: the package is unpacked, not installed")
            root = os.path.join(work, "root")
            run(["dpkg-deb", "-x", deb, root])
            check_layout(root, version)
            check_vexa_pick(root, work)
            check_vexa(root, work)
    print("package test passed")


if __name__ == "__main__":
    main()
