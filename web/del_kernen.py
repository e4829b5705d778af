#!/usr/bin/python3
"""Splits the core's WebAssembly in two: a first part with every function the
page runs until it has drawn the first formula, and a second part with the
rest (the dialogs, the history, the reports, ...), which the page fetches
right after the first formula. A school's slow link then carries only the
first part before the student sees a task.

Which functions the first part needs is measured, not listed: the core is
built once more with a counter in every function (Binaryen's wasm-split
--instrument), the page is opened with it in headless Chromium with the usual
start conditions on a computer's, a tablet's and a phone's screen, poses many
tasks and judges an answer; every function that ran goes into the first
part. So the split follows the code as it is at every build, and what a new
feature adds lands in the second part unless the first task runs it.

    del_kernen.py KERNE.wasm KERNE.mjs SITE

writes SITE/vexanomi.wasm (the first part), SITE/vexanomi-2.wasm and
SITE/vexanomi.mjs; the other files of the site must be in SITE already.
"""
import functools
import http.server
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

# How the page is opened: (width, height, touch), as a student opens it
# without a teacher's link (a link's page waits for the whole core before its
# first task), on a computer, a tablet, and a phone upright and on its side.
AABNINGER = [(1366, 768, False), (768, 1024, True), (390, 844, True), (844, 390, True)]
# Tasks posed in each opening after the first formula: enough for the usual
# classes and side groups to be drawn and named in every way the generator
# poses them.
OPGAVER = 400

# Put into the page before its own scripts: the random source gives the same
# numbers at every build, so that the same code is split the same way, and
# the instance with the counters is kept where the profile is read from.
FORSPIL = r"""
(() => {
  let x = %d;
  crypto.getRandomValues = (a) => {
    for (let i = 0; i < a.length; i++) {
      x = (Math.imul(x, 1103515245) + 12345) >>> 0;
      a[i] = x;
    }
    return a;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...a) {
    const r = await instantiate.apply(this, a);
    const instans = r.instance ?? r;
    if (instans.exports.__write_profile) window.profilInstans = instans;
    return r;
  };
})();
"""

# The counters written into the end of the core's memory, read, and the
# memory put back as it was.
LAES_PROFIL = """
const e = window.profilInstans.exports;
const hukommelse = Object.values(e).find((v) => v instanceof WebAssembly.Memory);
const plads = 1 << 20, adresse = hukommelse.buffer.byteLength - plads;
const gemt = new Uint8Array(hukommelse.buffer, adresse, plads).slice();
const laengde = e.__write_profile(adresse, plads);
const profil = Array.from(new Uint8Array(hukommelse.buffer, adresse, laengde));
new Uint8Array(hukommelse.buffer, adresse, plads).set(gemt);
return profil;
"""

# After the first formula, the other tasks.
NYE_OPGAVER = """
const ny = document.getElementById('Ny');
for (let i = 0; i < arguments[0]; i++) ny.click();
"""


class Server(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".mjs": "text/javascript",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


def binaryen(*argumenter):
    subprocess.run(["wasm-split", "--enable-mutable-globals", *map(str, argumenter)],
                   check=True)


def profiler(side, mappe):
    """Opens the page in `side` in every way of AABNINGER and writes one
    profile per opening into `mappe`; returns their files."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Server, directory=str(side)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    adresse = f"http://127.0.0.1:{server.server_address[1]}/"
    valg = webdriver.ChromeOptions()
    valg.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
              f"--user-data-dir={mappe / 'chromium'}"):
        valg.add_argument(a)
    # Selenium picks chromedriver's port before chromedriver takes it, so a
    # run started at the same moment may take it first; the next try gets
    # another.
    for forsoeg in range(3):
        try:
            driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=valg)
            break
        except WebDriverException:
            if forsoeg == 2:
                raise
            time.sleep(1)
    filer = []
    try:
        forspil = None
        for nr, (bredde, hoejde, beroering) in enumerate(AABNINGER):
            if forspil:
                driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                       {"identifier": forspil})
            forspil = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                             {"source": FORSPIL % (2026 + nr)})["identifier"]
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": bredde, "height": hoejde, "deviceScaleFactor": 1,
                "mobile": beroering})
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": beroering, "maxTouchPoints": 5})
            driver.get(adresse)
            WebDriverWait(driver, 60).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('vexanomi-foerste-formel').length > 0"))
            if nr == 0:
                # What a student does before the second part has come: types
                # an answer, has it judged, and sees the countdown's first
                # second.
                felt = driver.find_element(By.ID, "Edit1")
                felt.send_keys("x" + Keys.ENTER)
                time.sleep(1.2)
            driver.execute_script(NYE_OPGAVER, OPGAVER)
            fil = mappe / f"profil{nr}"
            fil.write_bytes(bytes(driver.execute_script(LAES_PROFIL)))
            filer.append(fil)
    finally:
        driver.quit()
        server.shutdown()
    return filer


def main():
    kerne, mjs, site = map(pathlib.Path, sys.argv[1:4])
    with tempfile.TemporaryDirectory(prefix="vexanomi-del-") as midlertidig:
        mappe = pathlib.Path(midlertidig)
        # Chromium keeps nothing in the user's home.
        os.environ["HOME"] = str(mappe)
        side = mappe / "side"
        shutil.copytree(site, side, ignore=shutil.ignore_patterns("vexanomi*.wasm", "sw.js"))
        shutil.copy(mjs, side / "vexanomi.mjs")
        binaryen("--instrument", kerne, "-o", side / "vexanomi.wasm")
        filer = profiler(side, mappe)
        profil = mappe / "profil"
        binaryen("--merge-profiles", *filer, "-o", profil)
        binaryen(kerne, "--profile", profil, "--export-prefix=%",
                 "-o1", site / "vexanomi.wasm", "-o2", site / "vexanomi-2.wasm")
    shutil.copy(mjs, site / "vexanomi.mjs")


if __name__ == "__main__":
    main()
