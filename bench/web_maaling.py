#!/usr/bin/python3
"""The browser version's figures, in headless Chromium against a local server:
time from navigation to the first formula drawn (median of 10 cold loads, the
browser's cache off), the time of "Nyt stof" in the page (median of 200), and
the site's size without fonts, gzip-compressed.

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
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(__file__).resolve().parents[1] / "build-web" / "site"


class StilleServer(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    filer = [f for f in SITE.rglob("*") if f.is_file() and "fonts" not in f.parts]
    pakket = sum(len(gzip.compress(f.read_bytes(), 9)) for f in filer)
    raa = sum(f.stat().st_size for f in filer)
    print(f"site without fonts: {raa / 1024:.1f} KiB, gzip -9 {pakket / 1024:.1f} KiB "
          f"({len(filer)} files)")

    server = http.server.ThreadingHTTPServer(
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
        foerste = []
        for _ in range(10):
            driver.get("about:blank")
            driver.get(adresse)
            WebDriverWait(driver, 20).until(
                lambda d: d.execute_script("return document.body.dataset.tilstand") == "klar")
            foerste.append(driver.execute_script(
                "return performance.getEntriesByName('vexanomi-foerste-formel')[0].startTime"))
        print(f"navigation to first formula drawn, median of 10 cold loads: "
              f"{statistics.median(foerste):.1f} ms (min {min(foerste):.1f}, "
              f"max {max(foerste):.1f})")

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
