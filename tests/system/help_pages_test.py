#!/usr/bin/python3
"""Renders every help page in headless Chromium and fails on a picture or stylesheet that does
not load (also one named inside a stylesheet), any other resource that fails, a script error,
or a link to a local page or anchor that does not exist.

usage: help_pages_test.py HELP_DIR [BROKEN_FIXTURE_DIR]

With a second folder, first checks that the checker itself reports the faults planted in it
(its pages name the faults they expect in <meta name="expect-fault" content="...">).
"""

import fcntl
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import fail  # noqa: E402

CHECK_PAGE = r"""
(() => {
  return {
    brokenImages: [...document.images]
        .filter(img => !img.complete || img.naturalWidth === 0)
        .map(img => img.src),
    links: [...document.querySelectorAll('a[href]')]
        .map(a => ({href: a.getAttribute('href'), url: a.href})),
    ids: [...document.querySelectorAll('[id]')].map(e => e.id),
    expected: [...document.querySelectorAll('meta[name="expect-fault"]')]
        .map(m => m.content),
    title: document.title,
    styled: getComputedStyle(document.body).marginTop,
  };
})()
"""


def high_fd(fd):
    """Moves a descriptor above 10, out of the way of the 3 and 4 Chromium reads and writes."""
    moved = fcntl.fcntl(fd, fcntl.F_DUPFD, 10)
    os.close(fd)
    return moved


class Chromium:
    """Headless Chromium driven over the DevTools protocol on a pipe."""

    def __init__(self):
        program = shutil.which("chromium") or shutil.which("chromium-browser")
        if not program:
            fail("chromium is not installed (scripts/install-deps.sh --test installs it)")
        self.profile = tempfile.TemporaryDirectory(prefix="vexa-chromium-")
        to_browser_r, to_browser_w = (high_fd(fd) for fd in os.pipe())
        from_browser_r, from_browser_w = (high_fd(fd) for fd in os.pipe())

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen(
            [program, "--headless", "--no-sandbox", "--disable-gpu",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--no-first-run", "--disable-quic", "--disable-default-apps",
             "--disable-extensions", "--disable-dev-shm-usage", "--mute-audio",
             f"--user-data-dir={self.profile.name}", "--remote-debugging-pipe",
             "about:blank"],
            pass_fds=(3, 4), preexec_fn=wire, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.out = os.fdopen(to_browser_w, "wb", buffering=0)
        self.inp = os.fdopen(from_browser_r, "rb", buffering=0)
        self.buffer = b""
        self.next_id = 0
        self.events = []

        target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": target, "flatten": True})["sessionId"]
        for domain in ("Page", "Network", "Runtime", "Log"):
            self.call(f"{domain}.enable", session=True)

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, 9)
            self.process.wait()
        self.out.close()
        self.inp.close()
        self.profile.cleanup()

    def _read_message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                fail("Chromium did not answer in time")
            chunk = self.inp.read(65536)
            if not chunk:
                fail("Chromium closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=False, timeout=30):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = self.session
        self.out.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    fail(f"{method}: {reply['error']}")
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def wait_event(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for event in self.events:
                if event["method"] == method:
                    self.events.remove(event)
                    return event
            self.events.append(self._read_message(deadline))

    def load(self, url):
        """Loads a page; returns the page's own report and the faults the browser saw."""
        self.events.clear()
        self.call("Page.navigate", {"url": url}, session=True)
        self.wait_event("Page.loadEventFired")
        # Let late resources (pictures named in stylesheets) settle.
        self.call("Runtime.evaluate", {"expression": "new Promise(r => setTimeout(r, 300))",
                                       "awaitPromise": True}, session=True)
        report = self.call("Runtime.evaluate", {"expression": CHECK_PAGE, "returnByValue": True},
                           session=True)["result"]["value"]
        faults = []
        requests = {}
        for event in self.events:
            params = event.get("params", {})
            if event["method"] == "Network.requestWillBeSent":
                requests[params["requestId"]] = params["request"]["url"]
            elif event["method"] == "Network.loadingFailed":
                url = requests.get(params["requestId"], "?")
                kind = {"Image": "missing picture", "Stylesheet": "missing stylesheet"}.get(
                    params.get("type"), "resource failed")
                faults.append(f"{kind}: {relative(url)}")
            elif event["method"] == "Runtime.exceptionThrown":
                faults.append("script error: " + params["exceptionDetails"].get("text", ""))
        return report, faults


def relative(url):
    return os.path.basename(urllib.parse.urlparse(url).path) or url


def check_folder(browser, folder):
    """Returns {page: [faults]} for every page of the folder, and each page's expected faults."""
    pages = sorted(glob.glob(os.path.join(folder, "*.html")))
    if not pages:
        fail(f"no help pages in {folder}")
    reports = {}
    faults = {}
    expected = {}
    for page in pages:
        url = "file://" + urllib.parse.quote(os.path.abspath(page))
        report, page_faults = browser.load(url)
        name = os.path.basename(page)
        reports[os.path.abspath(page)] = report
        expected[name] = sorted(report["expected"])
        page_faults += [f"missing picture: {relative(src)}" for src in report["brokenImages"]]
        if not report["title"]:
            page_faults.append("no title")
        faults[name] = page_faults

    # Links: a local target must exist, and so must the anchor it names.
    for page, report in reports.items():
        name = os.path.basename(page)
        for link in report["links"]:
            url = urllib.parse.urlparse(link["url"])
            if url.scheme != "file":
                continue  # web addresses open in the user's browser; not checked offline
            target = urllib.parse.unquote(url.path)
            if not os.path.isfile(target):
                faults[name].append(f"broken link: {link['href']}")
                continue
            if url.fragment:
                ids = reports.get(os.path.abspath(target), {}).get("ids")
                if ids is not None and url.fragment not in ids:
                    faults[name].append(f"broken anchor: {link['href']}")
    for name in faults:
        # One picture may fail both as a request and in the page's own count.
        faults[name] = sorted(set(faults[name]))
    return faults, expected


def kinds(faults):
    return sorted({fault.split(":")[0] for fault in faults})


def main():
    if len(sys.argv) not in (2, 3):
        fail(__doc__)
    browser = Chromium()
    try:
        if len(sys.argv) == 3:
            faults, expected = check_folder(browser, sys.argv[2])
            for name, wanted in expected.items():
                if not wanted:
                    continue
                if kinds(faults[name]) != sorted(set(wanted)):
                    fail(f"the checker missed planted faults in {name}: expected {wanted}, "
                         f"found {faults[name]}")
            print(f"planted faults found in {len(expected)} fixture pages")

        faults, _ = check_folder(browser, sys.argv[1])
    finally:
        browser.close()
    bad = {name: found for name, found in faults.items() if found}
    for name, found in faults.items():
        print(f"{name}: {'; '.join(found) if found else 'ok'}")
    if bad:
        fail("help pages with faults: " + ", ".join(sorted(bad)))
    print("help pages test passed")


if __name__ == "__main__":
    main()
