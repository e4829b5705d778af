#!/usr/bin/python3
"""The browser version's figures, in headless Chromium against a local server
that compresses as a school's web server does: time from navigation to the
first formula drawn and the bytes transferred until then (median of cold
loads, the browser's cache off), on the local link and on a school's slow one
(1.6 Mbit/s, 150 ms), beside a blank page with one canvas; the time of "Nyt
stof" in the page (median of 200), and the site's size without fonts,
gzip-compressed.

Goals: the first formula after at most 150 KB transferred and 1.5 s on the
slow link, and within 1.3 times the blank page's time on the local one.

    scripts/web.sh build && bench/web_maaling.py

On a machine busy with other work the load times mostly measure waiting for
a processor; `chrt -r 10 bench/web_maaling.py` (as root) gives the browser the
processor as an idle machine would.
"""
import functools
import gzip
import http.server
import pathlib
import statistics
import sys
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROD = pathlib.Path(__file__).resolve().parents[1]
SITE = ROD / "build-web" / "site"
sys.path.insert(0, str(ROD / "scripts"))
from webserver import KomprimerendeServer  # noqa: E402


# A page with nothing but one canvas drawn on: what any page costs.
BLANK_SIDE = b"""<!doctype html><html lang="da"><meta charset="utf-8"><title>Blank</title>
<canvas id="c" width="640" height="480"></canvas>
<script>document.getElementById('c').getContext('2d').fillRect(0, 0, 10, 10);
performance.mark('vexanomi-foerste-formel');
document.body.dataset.tilstand = 'klar';</script></html>"""


class StilleServer(KomprimerendeServer):
    """The site as scripts/web.sh serves it, compressed, and the blank page."""

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.split("?")[0] == "/blank.html":
            self.send(BLANK_SIDE, "text/html")
            return
        super().do_GET()


class StilleHTTPServer(http.server.ThreadingHTTPServer):
    """Quiet also when the browser leaves a page while a file is on its way
    (the core's second part, fetched after the first formula)."""

    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def kolde_indlaesninger(driver, adresse, antal):
    """Loads `adresse` cold `antal` times: the median time to the first
    formula in ms, and the median bytes transferred until it was drawn."""
    tider, bytes_ = [], []
    for _ in range(antal):
        driver.get("about:blank")
        driver.get(adresse)
        WebDriverWait(driver, 60).until(
            lambda d: d.execute_script("return document.body.dataset.tilstand") == "klar")
        tid, overfoert = driver.execute_script("""
            const foerste = performance.getEntriesByName('vexanomi-foerste-formel')[0].startTime;
            const hentet = [...performance.getEntriesByType('navigation'),
                            ...performance.getEntriesByType('resource')]
              .filter((r) => r.responseEnd <= foerste);
            return [foerste, hentet.reduce((sum, r) => sum + r.transferSize, 0)];""")
        tider.append(tid)
        bytes_.append(overfoert)
    return statistics.median(tider), statistics.median(bytes_)


def main():
    filer = [f for f in SITE.rglob("*") if f.is_file() and "fonts" not in f.parts]
    pakket = sum(len(gzip.compress(f.read_bytes(), 9)) for f in filer)
    raa = sum(f.stat().st_size for f in filer)
    print(f"site without fonts: {raa / 1024:.1f} KiB, gzip -9 {pakket / 1024:.1f} KiB "
          f"({len(filer)} files)")

    server = StilleHTTPServer(
        ("127.0.0.1", 0), functools.partial(StilleServer, directory=str(SITE)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    adresse = f"http://127.0.0.1:{server.server_address[1]}/"

    valg = webdriver.ChromeOptions()
    valg.binary_location = "/usr/bin/chromium"
    for a in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1366,768"):
        valg.add_argument(a)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=valg)
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        # A cold load: neither the browser's cache nor the page's service
        # worker answers.
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        # (link, CDP conditions)
        forbindelser = [
            ("local", {"offline": False, "latency": 0, "downloadThroughput": -1,
                       "uploadThroughput": -1}),
            ("1.6 Mbit/s, 150 ms", {"offline": False, "latency": 150,
                                    "downloadThroughput": 1_600_000 / 8,
                                    "uploadThroughput": 1_600_000 / 8}),
        ]
        resultater = {}
        for navn, betingelser in forbindelser:
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", betingelser)
            for side in ("", "blank.html"):
                tid, overfoert = kolde_indlaesninger(driver, adresse + side, 5)
                resultater[(navn, side)] = (tid, overfoert)
                print(f"{navn:>20}, {side or 'the page':>10}: first formula after "
                      f"{tid:7.1f} ms, {overfoert / 1024:6.1f} KiB transferred "
                      "(median of 5 cold loads)")
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", forbindelser[0][1])
        lokal, langsom = (resultater[(n, "")] for n, _ in forbindelser)
        blank = resultater[(forbindelser[0][0], "blank.html")][0]
        for maal, opfyldt in [
                ("first formula <= 150 KB transferred", langsom[1] <= 150_000),
                ("first formula <= 1.5 s on the slow link", langsom[0] <= 1500),
                (f"local link within 1.3x of the blank page ({lokal[0] / blank:.2f}x)",
                 lokal[0] <= 1.3 * blank)]:
            print(f"goal {'met' if opfyldt else 'MISSED'}: {maal}")

        driver.get(adresse)
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.tilstand") == "klar")
        tider = driver.execute_script("""
            const knap = document.getElementById('Ny');
            const t = [];
            for (let i = 0; i < 200; i++) {
              const t0 = performance.now();
              knap.click();
              t.push(performance.now() - t0);
            }
            return t;""")
        print(f"\"Nyt stof\" (pose, draw), median of 200: {statistics.median(tider):.2f} ms "
              f"(90th percentile {statistics.quantiles(tider, n=10)[-1]:.2f} ms)")
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
