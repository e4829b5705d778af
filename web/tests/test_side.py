#!/usr/bin/python3
"""The site in headless Chromium, served by a local static server.

Run by scripts/web.sh test after the site is built into build-web/site.
Screenshots go to build-web/skaermbilleder/.
"""
import functools
import http.server
import pathlib
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

ROD = pathlib.Path(__file__).resolve().parents[2]
SITE = ROD / "build-web" / "site"
SKAERMBILLEDER = ROD / "build-web" / "skaermbilleder"

# The canvas's pixels as counts: silver background, dark ink, everything else.
TAEL_PIXLER = """
const c = document.getElementById('grafikfelt');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let soelv = 0, moerk = 0;
for (let i = 0; i < d.length; i += 4) {
  if (d[i] === 192 && d[i + 1] === 192 && d[i + 2] === 192) soelv++;
  else if (d[i] < 96 && d[i + 1] < 96 && d[i + 2] < 96) moerk++;
}
return {bredde: c.width, hoejde: c.height, soelv, moerk,
        cssBredde: c.getBoundingClientRect().width};
"""


class StilleServer(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def start_server():
    handler = functools.partial(StilleServer, directory=str(SITE))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class SideTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").exists():
            raise unittest.SkipTest("build the site first: scripts/web.sh build")
        cls.server = start_server()
        cls.adresse = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        valg = webdriver.ChromeOptions()
        valg.binary_location = "/usr/bin/chromium"
        valg.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu",
                  "--disable-dev-shm-usage", "--window-size=1366,768"):
            valg.add_argument(a)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=valg)
        SKAERMBILLEDER.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def aabn(self, bredde, hoejde, pixelforhold, soeg=""):
        """Loads the page in a viewport of exactly that size and density."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": bredde, "height": hoejde, "deviceScaleFactor": pixelforhold,
            "mobile": bredde < 600})
        self.driver.get(self.adresse + soeg)
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.tilstand") == "klar")
        # No errors, and no warnings such as a preload the page never uses.
        fejl = [l["message"] for l in self.driver.get_log("browser")
                if l["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(fejl, [])

    def test_formlen_tegnes_i_hver_stoerrelse(self):
        # (viewport, density, the layout row's picture width in CSS pixels)
        tilfaelde = [
            ((1366, 768), 1, 1010),  # the 1024 x 768 row
            ((768, 1024), 2, 625),   # a tablet: the 640 x 480 row
            ((390, 844), 3, 374),    # a phone: the 640 row scaled to the page's width
        ]
        for (bredde, hoejde), dpr, billedbredde in tilfaelde:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, dpr, "?seed=2026")
                p = self.driver.execute_script(TAEL_PIXLER)
                self.assertEqual(p["cssBredde"], billedbredde)
                # The backing store has the device's pixels: sharp on dense screens.
                self.assertEqual(p["bredde"], billedbredde * dpr)
                # Mostly silver, with the formula's lines and texts in black
                # (even methane's one text has more ink than this).
                alle = p["bredde"] * p["hoejde"]
                self.assertGreater(p["soelv"], alle // 2)
                self.assertGreater(p["moerk"], 10 * dpr * dpr)
                self.driver.save_screenshot(
                    str(SKAERMBILLEDER / f"side-{bredde}x{hoejde}.png"))

    def test_nyt_stof_og_et_svar(self):
        self.aabn(1366, 768, 1)
        d = self.driver
        foer = d.execute_script("return document.getElementById('grafikfelt').toDataURL()")
        muligscore = d.find_element(By.ID, "muligscore").text
        self.assertRegex(muligscore, r"^Mulig score: [1-9][0-9]*$")

        # Enter in the answer field submits it; an empty answer is not a name.
        svar = d.find_element(By.ID, "svar")
        self.assertEqual(d.switch_to.active_element, svar)
        svar.send_keys("methan\n")
        self.assertNotEqual(d.find_element(By.ID, "rosris").text, "")

        d.find_element(By.ID, "ny").click()
        efter = d.execute_script("return document.getElementById('grafikfelt').toDataURL()")
        self.assertNotEqual(foer, efter)
        self.assertEqual(d.find_element(By.ID, "rosris").text, "")


if __name__ == "__main__":
    unittest.main(verbosity=2)
