#!/usr/bin/python3
"""Drives the real program as a screen reader user would: over the accessibility bus (AT-SPI)
and with real key presses, on a private Xvfb display.

  1. The main window appears, showing the panels of the lotteries the settings file plays.
  2. "Think Lucky", pressed through its accessible action, fills every visible panel with
     numbers that fit that lottery's game (read back from the panels' accessible children).
  3. The panels take the focus with Tab, top to bottom, before the buttons; Space on a panel
     draws that lottery again; Shift+F10 and the context-menu key open its lottery menu.
  4. Extra balls say which balls they are ("Lucky Star 4"); the hint under the panels is not
     read while a panel covers it; "More info..." and the web address are links that Tab
     reaches, and Enter on one hands its page to the desktop, whose failure (a launcher that
     exits 4) is told in a message naming the address.
  5. Alt+T, O opens the options dialog; its close box closes it.
  6. Closing the main window ends the program cleanly.

usage: accessibility_test.py BIN_DIR SETTINGS
  BIN_DIR   the folder holding vexa and vexa-pick, with their help pages and shipped rules
  SETTINGS  the settings file the program ships with
"""

import configparser
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import DesktopSession, fail, wait_for  # noqa: E402

pyatspi = None  # imported once the session's buses are known


def showing(accessible):
    try:
        return accessible.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def has_state(accessible, state):
    try:
        return accessible.getState().contains(state)
    except Exception:
        return False


def children(accessible):
    return [child for child in accessible if child is not None]


def find(root, role, name=None):
    return pyatspi.findDescendant(
        root, lambda a: a.getRoleName() == role and (name is None or a.name == name))


def press(accessible, action_name="Press"):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail(f"{accessible.name!r} offers no {action_name!r} action, only {names}")
    action.doAction(names.index(action_name))


# What the shipped settings' games call their extra balls, as a screen reader should say them.
EXTRA_BALL_NAMES = {"EuroMillions": "Lucky Star", "Powerball": "Power Ball",
                    "Mega Millions": "Megaball"}


def load_lotteries(bin_dir):
    listing = subprocess.run([os.path.join(bin_dir, "vexa-pick"), "--list", "--json"],
                             capture_output=True, text=True, check=True).stdout
    return {lottery["name"]: lottery for lottery in json.loads(listing)}


def played_names(settings_file, lotteries):
    """The lotteries the settings file plays, by name, in slot order."""
    ini = configparser.ConfigParser()
    ini.read(settings_file)
    by_key = {lottery["key"]: lottery for lottery in lotteries.values()}
    played = []
    for key, value in ini["lotteryvisible"].items():
        if value.strip() not in ("", "0") and key in by_key:
            played.append((int(ini["lotteryorder"].get(key, "0")), by_key[key]["name"]))
    return [name for _, name in sorted(played)]


class MainWindow:
    def __init__(self, app):
        self.app = app
        self.frame = wait_for(lambda: find(app, "frame", "Vexa"), 30, "the main window frame")
        self.results = wait_for(lambda: find(self.frame, "panel", "Your Lotto Numbers"), 10,
                                "the frame 'Your Lotto Numbers'")

    def visible_panels(self):
        panels = [p for p in children(self.results) if p.childCount > 0 and showing(p)]
        return sorted(panels, key=lambda p: p.queryComponent().getExtents(
            pyatspi.DESKTOP_COORDS).y)

    @staticmethod
    def numbers(panel):
        """The numbers on a panel, left to right; None while any is hidden. An extra ball's
        name may put the name of the ball before its number: "Power Ball 5"."""
        values = []
        for label in children(panel):
            number = label.name.rsplit(" ", 1)[-1]
            if not showing(label) or not number.isdigit():
                return None
            values.append(int(number))
        return values

    def all_numbers(self):
        panels = self.visible_panels()
        numbers = {p.name: self.numbers(p) for p in panels}
        return numbers if panels and all(n is not None for n in numbers.values()) else None


def settled(read, accept=lambda value: True):
    """A poll for wait_for that answers a reading only once two readings in a row agree.

    A screen reader hears a new draw as a stream of name changes, one a ball: a reading taken
    while they are still arriving mixes old numbers with new ones. Each reading begins with
    calls into the program, which bring in every change it had made by then, so a reading that
    agrees with the one before it was not taken during a change."""
    last = [None]

    def poll():
        value = read()
        previous, last[0] = last[0], value
        return value if value is not None and value == previous and accept(value) else None

    return poll


def check_draw(name, numbers, lottery):
    main = numbers[:lottery["mainBalls"]]
    extra = numbers[lottery["mainBalls"]:]
    if len(numbers) != lottery["mainBalls"] + lottery["extraBalls"]:
        fail(f"{name} shows {numbers}, not {lottery['mainBalls']} + {lottery['extraBalls']}")
    if not all(lottery["mainLower"] <= n <= lottery["mainUpper"] for n in main):
        fail(f"{name}: main balls {main} outside {lottery['mainLower']}-{lottery['mainUpper']}")
    if not all(lottery["extraLower"] <= n <= lottery["extraUpper"] for n in extra):
        fail(f"{name}: extra balls {extra} outside "
             f"{lottery['extraLower']}-{lottery['extraUpper']}")
    if not lottery["mainDuplicate"] and len(set(main)) != len(main):
        fail(f"{name}: a main ball repeats in {main}")
    if lottery["sortBalls"] and main != sorted(main):
        fail(f"{name}: main balls {main} are not in order")


def focused_object(app):
    return pyatspi.findDescendant(app, lambda a: has_state(a, pyatspi.STATE_FOCUSED))


def run(bin_dir, shipped_settings, work):
    global pyatspi
    # A private portable copy with the settings file as it ships: the build's own settings and
    # any rules file of a developer's beside them play no part, and stay as they are. Both
    # programs run from it, so they see the same games.
    program_dir = os.path.join(work, "vexa")
    os.makedirs(program_dir)
    for name in ("vexa", "vexa-pick"):
        shutil.copy2(os.path.join(bin_dir, name), program_dir)
    shutil.copy2(shipped_settings, os.path.join(program_dir, "VXA.ini"))
    for folder in ("help", "rules"):
        if os.path.isdir(os.path.join(bin_dir, folder)):
            shutil.copytree(os.path.join(bin_dir, folder), os.path.join(program_dir, folder))
    lotteries = load_lotteries(program_dir)
    expected_panels = played_names(os.path.join(program_dir, "VXA.ini"), lotteries)
    if not expected_panels:
        fail("the shipped settings file plays no lottery")

    with DesktopSession(accessibility=True) as session:
        os.environ.update(session.env)
        import pyatspi as module
        pyatspi = module

        # A desktop whose launcher cannot open anything, as with no browser: xdg-open exits 4.
        fake_bin = os.path.join(work, "bin")
        os.makedirs(fake_bin)
        launcher_log = os.path.join(work, "xdg-open.log")
        with open(os.path.join(fake_bin, "xdg-open"), "w") as launcher:
            launcher.write(f"#!/bin/sh\necho \"$1\" > '{launcher_log}'\nexit 4\n")
        os.chmod(os.path.join(fake_bin, "xdg-open"), 0o755)

        log_path = os.path.join(work, "vexa.log")
        process = session.start([os.path.join(program_dir, "vexa")], log_path, extra_env={
            "PATH": fake_bin + os.pathsep + session.env.get("PATH", "")})

        def application():
            if process.poll() is not None:
                with open(log_path, errors="replace") as log:
                    fail(f"vexa ended early with {process.returncode}:\n{log.read()}")
            desktop = pyatspi.Registry.getDesktop(0)
            return next((a for a in children(desktop) if a.name == "Vexa"), None)

        app = wait_for(application, 60, "Vexa on the accessibility bus")
        window = MainWindow(app)
        x_window = wait_for(lambda: session.main_window_titled("Vexa"), 30, "the main window")

        # 1. The played lotteries' panels, in their slots, with no numbers yet.
        panels = wait_for(window.visible_panels, 10, "visible lottery panels")
        names = [p.name for p in panels]
        if names != expected_panels:
            fail(f"visible panels {names}, expected {expected_panels} from the settings file")
        if any(showing(label) for p in panels for label in children(p)):
            fail("numbers are shown before anything was drawn")

        # 2. Think Lucky through the accessibility interface.
        think_lucky = find(window.frame, "push button", "Think Lucky")
        if think_lucky is None:
            fail("no accessible 'Think Lucky' button")
        press(think_lucky)
        first = wait_for(settled(window.all_numbers), 10, "numbers on every visible panel")
        for name, numbers in first.items():
            check_draw(name, numbers, lotteries[name])
        press(think_lucky)
        second = wait_for(settled(window.all_numbers, lambda n: n != first), 10,
                          "fresh numbers after a second Think Lucky")
        for name, numbers in second.items():
            check_draw(name, numbers, lotteries[name])
        print("Think Lucky:", second)

        # Extra balls by name, main balls by number alone.
        for panel in window.visible_panels():
            lottery = lotteries[panel.name]
            said = [label.name for label in children(panel)]
            mains, extras = said[:lottery["mainBalls"]], said[lottery["mainBalls"]:]
            if not all(name.isdigit() for name in mains):
                fail(f"{panel.name}: main balls read as {mains}")
            expected = EXTRA_BALL_NAMES.get(panel.name)
            for name in extras:
                words, _, number = name.rpartition(" ")
                if not number.isdigit() or not words or (expected and words != expected):
                    fail(f"{panel.name}: extra ball read as {name!r}, not "
                         f"'{expected or 'its name'} N'")

        # The hint under a panel in the top slot is not read.
        hint = pyatspi.findDescendant(
            window.frame, lambda a: (a.name or "").startswith("To view your lottery"))
        if hint is not None and showing(hint):
            fail("the hint 'To view your lottery, ...' is read while a panel covers it")

        # 3. The keyboard: Tab walks the panels top to bottom before the buttons.
        session.focus(x_window)
        wait_for(lambda: has_state(window.frame, pyatspi.STATE_ACTIVE), 10,
                 "the main window to be active")
        order = []
        for _ in range(2 * (len(panels) + 6)):
            session.press("Tab")
            current = wait_for(lambda: focused_object(app), 5, "a focused control")
            order.append((current.getRoleName(), current.name))
        # One round: from the first panel on, until the focus comes back to it.
        focused_names = [name for _, name in order]
        if names[0] not in focused_names:
            fail(f"Tab never reaches a lottery panel: {order}")
        start = focused_names.index(names[0])
        round_ = (order[start:] + order[:start])[:len(names)]
        if [name for _, name in round_] != names:
            fail(f"Tab order {order} does not walk the panels {names} top to bottom first")
        for role, name in order:
            if not name:
                fail(f"a {role} without an accessible name takes the focus: {order}")
        for link in ("More info...", "www.r-ederovo.example"):
            if ("link", link) not in order:
                fail(f"Tab does not reach the link {link!r}: {order}")

        # Space on the focused panel draws that lottery alone.
        while focused_object(app).name != names[0]:
            session.press("Tab")
        before = wait_for(settled(window.all_numbers), 10, "the numbers before Space")
        session.press("space")
        after = wait_for(settled(window.all_numbers, lambda n: n[names[0]] != before[names[0]]),
                         10, f"new numbers on {names[0]} after Space")
        check_draw(names[0], after[names[0]], lotteries[names[0]])
        if any(after[n] != before[n] for n in names[1:]):
            fail("Space on one panel changed the numbers of another")

        # Shift+F10 and the context-menu key open the panel's lottery menu.
        for keys in (("Shift_L", "F10"), ("Menu",)):
            session.press(*keys)
            menu = wait_for(lambda: pyatspi.findDescendant(
                app, lambda a: a.getRoleName() == "menu item" and a.name == "Odds of Winning..."
                and showing(a)), 10, f"the lottery menu after {'+'.join(keys)}")
            session.press("Escape")
            wait_for(lambda: not showing(menu), 10, "the lottery menu to close")

        # Enter on "More info...": the launcher fails, and the user is told which page.
        while focused_object(app).name != "More info...":
            session.press("Tab")
        session.press("Return")
        message = wait_for(lambda: pyatspi.findDescendant(
            app, lambda a: "could not be opened" in (a.name or "") and showing(a)), 15,
            "the message that the page could not be opened")
        if "https://" not in message.name:
            fail(f"the message names no address: {message.name!r}")
        box = wait_for(lambda: session.window_titled("VXA"), 10, "the message box window")
        session.focus(box)
        session.press("Return")
        wait_for(lambda: session.window_titled("VXA") is None, 10, "the message box to close")
        if not os.path.exists(launcher_log):
            fail("the page was not handed to xdg-open")
        print("launcher was given:", open(launcher_log).read().strip())
        session.focus(x_window)

        # 5. Alt+T, O: the options dialog; its close box closes it.
        session.press("Alt_L", "t")
        session.press("o")
        dialog = wait_for(lambda: find(app, "dialog", "Options"), 15, "the options dialog")
        options_window = wait_for(lambda: session.window_titled("Options"), 10,
                                  "the options window on the display")
        session.close(options_window)
        wait_for(lambda: session.window_titled("Options") is None, 10, "the options dialog to close")
        del dialog

        # 6. The main window's close box ends the program.
        session.close(x_window)
        try:
            code = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("vexa did not end when its main window was closed")
        if code != 0:
            fail(f"vexa ended with {code}")


def main():
    if len(sys.argv) != 3:
        fail(__doc__)
    with tempfile.TemporaryDirectory(prefix="vexa-a11y-") as work:
        run(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), work)
    print("accessibility test passed")


if __name__ == "__main__":
    main()
