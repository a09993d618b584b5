#!/usr/bin/python3
"""The Windows release as a person meets it, under Wine on a private Xvfb display, in a fresh
Wine prefix of its own:

  portable <zip>       the zip unpacked into a folder: the program reads the VXA.ini beside it
                       and writes its settings back there, and nowhere else;
  diskfull <ini_writer.exe>
                       a save of the Windows build on a disk with no room left (a small
                       tmpfs, which Wine sees as a full disk) fails, says where and why, and
                       leaves the old file as it was with nothing beside it; needs the right
                       to mount, and is skipped (exit 77) without it;
  installer <setup>    a silent install (/S), for everyone: Program Files, the all-users Start
                       menu, the uninstall entry under HKLM with version, publisher, icon and
                       size; the program started from where the Start-menu shortcut points
                       shows its splash and then its main window; "Think Lucky" fills the
                       panels; settings saved land in the user's own folder and the installed
                       file stays as shipped; the registered quiet uninstall leaves no installed
                       file, no shortcut and no uninstall entry, and keeps the user's settings;
  installer-user <setup>
                       the same for one user (/S /CurrentUser, what a non-administrator gets):
                       Vexa in the user's local Programs folder, the user's own Start menu,
                       the entry under HKCU. Both check that the installer asks Windows for no
                       more rights than the user has (its manifest), which Wine cannot show.

Settings are saved the way a person does it: Tools > Options..., then OK.
"""

import hashlib
import os
import re
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from desktop_session import DesktopSession, fail, need, wait_for  # noqa: E402

# How every Wine run of the tests sets its prefix up.
PREPARE_PREFIX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake",
                              "wine-prefix.sh")
STARTUP = 120  # seconds Wine may take to start the program on a busy machine


class Wine:
    """A fresh Wine prefix inside the session's temporary folder."""

    def __init__(self, session):
        self.session = session
        self.root = os.path.join(session._tmp.name, "wine")
        self.env = dict(session.env, WINEPREFIX=self.root, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        prepared = self.run(["sh", PREPARE_PREFIX])
        if prepared.returncode != 0:
            fail("the Wine prefix could not be made: " + prepared.stdout.decode(errors="replace"))

    def run(self, command, timeout=300):
        return subprocess.run(command, env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=timeout)

    def start(self, command, log_path):
        return self.session.start(command, log_path, extra_env={
            k: v for k, v in self.env.items() if k.startswith("WINE")})

    def unix(self, windows_path):
        return self.run(["winepath", "-u", windows_path]).stdout.decode().strip()

    def windows(self, unix_path):
        return self.run(["winepath", "-w", unix_path]).stdout.decode().strip()

    def variable(self, name):
        """A Windows environment variable as the prefix's programs see it."""
        out = self.run(["wine", "cmd", "/c", f"echo %{name}%"]).stdout.decode(errors="replace")
        value = out.strip().splitlines()[-1].strip() if out.strip() else ""
        if not value or value == f"%{name}%":
            fail(f"Wine has no {name}: {out!r}")
        return value

    def user_files(self, name):
        """Every file called name under the users' folders of the prefix."""
        found = []
        for folder, _, files in os.walk(os.path.join(self.root, "drive_c", "users")):
            found += [os.path.join(folder, f) for f in files if f.lower() == name.lower()]
        return found

    def stop(self):
        self.run(["wineserver", "-k"])


def _windows_titled(session, title, splash):
    """The mapped windows titled so, either with a title bar or without (a splash). The splash
    bears the program's title too, but Wine gives a window without a caption no decorations."""
    d = session.x()
    motif = d.intern_atom("_MOTIF_WM_HINTS")
    for window, name in session.windows():
        if name != title:
            continue
        try:
            hints = window.get_full_property(motif, 0)
        except Exception:  # the window went away meanwhile
            continue
        # flags, functions, decorations, ...: decorations asked for and none given.
        bare = hints is not None and len(hints.value) >= 3 and bool(hints.value[0] & 2) \
            and hints.value[2] == 0
        if bare == splash:
            return window
    return None


def titled_window(session, title):
    return _windows_titled(session, title, splash=False)


def splash_window(session, title):
    return _windows_titled(session, title, splash=True)


def picture(session, window, box):
    """The window's pixels inside box (x, y, width, height), as raw bytes."""
    from Xlib import X
    return window.get_image(*box, X.ZPixmap, 0xffffffff).data


def click(session, window, x, y):
    from Xlib import X
    from Xlib.ext import xtest
    d = session.x()
    at = window.translate_coords(d.screen().root, 0, 0)
    xtest.fake_input(d, X.MotionNotify, x=-at.x + x, y=-at.y + y)
    d.sync()
    xtest.fake_input(d, X.ButtonPress, 1)
    d.sync()
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def run_program(session, wine, program, log_path, then):
    """Starts the program, waits for its splash and then its main window, runs then(window),
    closes the window and waits for the program to end."""
    process = wine.start(["wine", program], log_path)

    def shown(find):
        if process.poll() is not None:
            fail(f"{program} ended early; its output:\n" + open(log_path, errors="replace").read())
        return find(session, "Vexa")

    wait_for(lambda: shown(splash_window), STARTUP, "the splash window")
    window = wait_for(lambda: shown(titled_window), STARTUP, "the main window after the splash")
    if splash_window(session, "Vexa") is not None:
        wait_for(lambda: splash_window(session, "Vexa") is None, 30, "the splash to go")
    then(window)
    session.close(window)
    try:
        process.wait(timeout=60)
    except subprocess.TimeoutExpired:
        fail("the program did not end when its main window was closed")


def save_options(session, window, settings_file_changed):
    """Tools > Options..., then OK; waits for the settings to be written."""
    session.focus(window)
    session.press("Alt_L", "t")
    session.press("o")
    options = wait_for(lambda: titled_window(session, "Options"), 60, "the Options window")
    session.focus(options)
    session.press("Return")
    wait_for(settings_file_changed, 60, "the settings to be saved")
    wait_for(lambda: titled_window(session, "Options") is None, 30, "the Options window to close")


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def portable(zip_path):
    with DesktopSession() as session:
        wine = Wine(session)
        folder = os.path.join(wine.root, "drive_c", "Stick", "Vexa")
        with zipfile.ZipFile(zip_path) as archive:
            archive.extractall(folder)
        # The archive holds one folder named like itself.
        inner = [e for e in os.listdir(folder)]
        if len(inner) == 1 and os.path.isdir(os.path.join(folder, inner[0])):
            folder = os.path.join(folder, inner[0])
        ini = os.path.join(folder, "VXA.ini")
        if not os.path.isfile(ini) or not os.path.isfile(os.path.join(folder, "vexa.exe")):
            fail(f"the zip has no vexa.exe with VXA.ini beside it: {sorted(os.listdir(folder))}")
        # A choice of lotteries of this user's own, and a key of a later version, both of
        # which the program must keep.
        text = open(ini, encoding="latin-1").read()
        text = text.replace("powerball=1", "powerball=0")
        text += "[later]\nkept=yes\n"
        with open(ini, "w", encoding="latin-1", newline="\r\n") as f:
            f.write(text)
        os.utime(ini, (946684800, 946684800))  # 2000-01-01

        def written():
            return os.stat(ini).st_mtime > 946684800

        run_program(session, wine, wine.windows(os.path.join(folder, "vexa.exe")),
                    os.path.join(session._tmp.name, "vexa.log"),
                    lambda window: save_options(session, window, written))
        saved = open(ini, encoding="latin-1").read()
        for line in ("powerball=0", "kept=yes"):
            if not re.search(rf"^{line}\r?$", saved, re.M):
                fail(f"the VXA.ini beside the program lost {line!r} when saved:\n{saved}")
        elsewhere = wine.user_files("VXA.ini")
        if elsewhere:
            fail(f"the portable program wrote settings outside its folder: {elsewhere}")
        wine.stop()
    print("portable: the VXA.ini beside vexa.exe read and written, nothing elsewhere")


def shortcut_target(lnk):
    """The program a Windows shortcut points at: the local path stored in it."""
    data = open(lnk, "rb").read()
    found = re.findall(rb"[A-Za-z]:\\[^\x00]*?\.exe", data)
    if not found:
        fail(f"no program path in {lnk}")
    return found[0].decode("latin-1")


UNINSTALL_KEY = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vexa"

# How the installer installs, by its command line: for everyone (an administrator's default) or
# for the user alone (a non-administrator's only way; Wine runs everything as an administrator,
# so the switch stands in for that). The folders are Windows environment variables.
INSTALL_MODES = {
    "everyone": dict(switches=[], folder=("ProgramW6432", "Vexa"), registry="HKLM",
                     start_menu="ProgramData", other_registry="HKCU"),
    "user": dict(switches=["/CurrentUser"], folder=("LOCALAPPDATA", "Programs\\Vexa"),
                 registry="HKCU", start_menu="APPDATA", other_registry="HKLM"),
}


def registry_values(wine, root, key):
    """The values of a registry key as {name: text}, or None when there is no such key."""
    result = wine.run(["wine", "reg", "query", f"{root}\\{key}"])
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.decode(errors="replace").splitlines():
        found = re.match(r"^\s+(\S.*?)\s+(REG_\w+)\s+(.*?)\s*$", line)
        if found:
            values[found.group(1)] = found.group(3)
    return values


def elevation_asked(setup):
    """The level of rights the installer's manifest asks Windows for when it starts. Wine
    grants every program an administrator's rights and shows no prompt, so this is where a
    user who is not an administrator is seen to be asked for nothing: "highestAvailable"
    raises an administrator and lets anyone else run as they are."""
    with open(setup, "rb") as f:
        found = re.search(rb'requestedExecutionLevel\s+level="(\w+)"', f.read())
    return found.group(1).decode() if found else None


def installer(setup, mode):
    need("wine")
    how = INSTALL_MODES[mode]
    asked = elevation_asked(setup)
    if asked != "highestAvailable":
        fail(f"the installer asks for {asked!r}: a user who is not an administrator could not "
             "install it for themselves")
    with DesktopSession() as session:
        wine = Wine(session)
        result = wine.run(["wine", setup, "/S"] + how["switches"])
        if result.returncode != 0:
            fail(f"the silent install failed ({result.returncode}): {result.stdout.decode()}")
        wine.run(["wineserver", "-w"])
        variable, below = how["folder"]
        expected = wine.variable(variable) + "\\" + below
        install = wine.unix(expected)
        if not os.path.isdir(install):
            fail(f"nothing was installed under {expected}")
        for elsewhere in {"C:\\Program Files\\Vexa",
                          wine.variable("LOCALAPPDATA") + "\\Programs\\Vexa"} - {expected}:
            if os.path.exists(wine.unix(elsewhere)):
                fail(f"installed {mode} under {elsewhere} as well as {expected}")
        installed = sorted(os.path.relpath(os.path.join(d, f), install)
                           for d, _, fs in os.walk(install) for f in fs)
        for needed in ("bin/vexa.exe", "bin/vexa-pick.exe", "bin/Qt6Core.dll",
                       "bin/platforms/qwindows.dll", "share/vexa/VXA.ini",
                       "share/vexa/help/welcome.html", "licences/Vexa-LICENSE.txt",
                       "licences/Qt-LGPL-3.txt", "Uninstall.exe"):
            if needed not in installed:
                fail(f"{needed} was not installed: {installed}")
        if "bin/VXA.ini" in installed:
            fail("a VXA.ini beside the installed program would make it a portable copy")

        # Apps & features: the entry in the mode's own part of the registry, and not the other.
        entry = registry_values(wine, how["registry"], UNINSTALL_KEY)
        if entry is None:
            fail(f"no uninstall entry under {how['registry']}")
        if registry_values(wine, how["other_registry"], UNINSTALL_KEY) is not None:
            fail(f"an uninstall entry under {how['other_registry']} too")
        program_path = expected + "\\bin\\vexa.exe"
        for name, value in (("DisplayName", "Vexa"), ("DisplayVersion", "3.0.81"),
                            ("Publisher", "www.vexa.example"), ("DisplayIcon", program_path),
                            ("InstallLocation", expected)):
            if entry.get(name, "").lower() != value.lower():
                fail(f"the uninstall entry's {name} is {entry.get(name)!r}, not {value!r}")
        if int(entry.get("EstimatedSize", "0"), 0) < 10000:  # KiB
            fail(f"the uninstall entry gives no real size: {entry.get('EstimatedSize')!r}")
        quiet = re.match(r'^"([^"]+)"\s*(.*)$', entry.get("QuietUninstallString", ""))
        if not quiet:
            fail(f"no quiet uninstall command: {entry}")

        start_menu = os.path.realpath(wine.unix(wine.variable(how["start_menu"])))
        links = [os.path.join(d, f) for d, _, fs in os.walk(os.path.join(wine.root, "drive_c"))
                 for f in fs if f == "Vexa.lnk"]
        if len(links) != 1 or not os.path.realpath(links[0]).startswith(start_menu + os.sep):
            fail(f"no Start-menu shortcut named Vexa under {how['start_menu']} alone: {links}")
        program = shortcut_target(links[0])
        if os.path.realpath(wine.unix(program)) != os.path.realpath(
                os.path.join(install, "bin", "vexa.exe")):
            fail(f"the shortcut points at {program}")
        shipped = os.path.join(install, "share", "vexa", "VXA.ini")
        shipped_digest = digest(shipped)

        def saved_settings():
            """The user's settings files: those in the users' folders, less what was installed
            there (a per-user install lies in the user's folder too)."""
            inside = os.path.realpath(install) + os.sep
            return [f for f in wine.user_files("VXA.ini")
                    if not os.path.realpath(f).startswith(inside)]

        def think_lucky(window):
            geometry = window.get_geometry()
            panels = (20, 55, 370, 270)
            before = picture(session, window, panels)
            # "Think Lucky" sits at the bottom right corner of the window.
            click(session, window, geometry.width - 97, geometry.height - 20)
            wait_for(lambda: picture(session, window, panels) != before, 30,
                     "the panels to change after a click on Think Lucky")
            save_options(session, window, saved_settings)

        run_program(session, wine, program, os.path.join(session._tmp.name, "vexa.log"),
                    think_lucky)
        per_user = saved_settings()
        settings = os.path.realpath(wine.unix(wine.variable("LOCALAPPDATA")))
        if len(per_user) != 1 or not os.path.realpath(per_user[0]).startswith(settings + os.sep):
            fail(f"the settings were not saved in the user's application data: {per_user}")
        if digest(shipped) != shipped_digest:
            fail("the installed VXA.ini was changed")

        # Uninstalled the way Apps & features does it, by its registered quiet command. The
        # uninstaller copies itself away and runs from there; wait for it to finish.
        wine.run(["wine", quiet.group(1)] + quiet.group(2).split())

        def removed():
            wine.run(["wineserver", "-w"], timeout=120)
            left = [os.path.join(d, f) for d, _, fs in os.walk(install) for f in fs] \
                if os.path.isdir(install) else []
            return not left
        wait_for(removed, 120, "the uninstaller to remove the installed files", interval=1)
        if any(os.path.exists(link) for link in links):
            fail("the Start-menu shortcut is left after uninstalling")
        for root in ("HKLM", "HKCU"):
            if registry_values(wine, root, UNINSTALL_KEY) is not None:
                fail(f"the uninstall entry is left in the registry under {root}")
        if saved_settings() != per_user:
            fail("uninstalling removed the user's settings")
        wine.stop()
    print(f"installer ({mode}): installed under {expected}, listed under {how['registry']}, "
          "started from its shortcut, saved per user, uninstalled clean")


SKIPPED = 77


def disk_full(writer):
    import tempfile
    with tempfile.TemporaryDirectory(prefix="vexa-full-") as scratch:
        disk = os.path.join(scratch, "disk")
        os.mkdir(disk)
        # Three pages: room for the settings file (two) but not for a second copy of it.
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=12k,mode=0777", "tmpfs",
                                  disk], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if mounted.returncode != 0:
            print("SKIPPED: no right to mount a small disk here: "
                  + mounted.stdout.decode().strip())
            sys.exit(SKIPPED)
        try:
            ini = os.path.join(disk, "VXA.ini")
            old = b"; kept as it is\r\n[odds]\r\nviewall=0\r\n[filler]\r\n"
            i = 0
            while len(old) < 6000:
                old += b"key%d=some value\r\n" % i
                i += 1
            with open(ini, "wb") as f:
                f.write(old)
            with DesktopSession() as session:
                wine = Wine(session)
                result = wine.run(["wine", writer, "keys", wine.windows(ini), "odds", "more",
                                   "50"])
                wine.stop()
            told = result.stdout.decode(errors="replace")
            if result.returncode == 0:
                fail("a save on a full disk was reported as done")
            if "VXA.ini" not in told:
                fail(f"the failure does not say which file: {told!r}")
            if ".." in told:
                fail(f"the failure does not read as one sentence: {told!r}")
            with open(ini, "rb") as f:
                if f.read() != old:
                    fail("the old settings file was changed by the failed save")
            if os.listdir(disk) != ["VXA.ini"]:
                fail(f"the failed save left files beside the settings: {os.listdir(disk)}")
            print("disk full: refused, told (" + told.strip().splitlines()[-1] + "), old file kept")
        finally:
            subprocess.run(["umount", disk])


def main():
    need("wine", "winepath")
    modes = {"portable": portable, "diskfull": disk_full,
             "installer": lambda setup: installer(setup, "everyone"),
             "installer-user": lambda setup: installer(setup, "user")}
    if len(sys.argv) != 3 or sys.argv[1] not in modes:
        fail("usage: windows_system_test.py portable <zip> | installer <setup.exe> | "
             "installer-user <setup.exe> | diskfull <ini_writer.exe>")
    if not os.path.isfile(sys.argv[2]):
        fail(f"{sys.argv[2]} is missing: make the release first (cpack in the Windows build)")
    modes[sys.argv[1]](sys.argv[2])


if __name__ == "__main__":
    main()
