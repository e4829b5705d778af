#!/usr/bin/python3
"""The site in headless Chromium, served by a local static server.

Run by scripts/web.sh test after the site is built into build-web/site.
Screenshots go to build-web/skaermbilleder/. The page is opened with a fixed
seed: seed 2026 first poses 3-iodoctan (CH3-CH2-CH(I)-(CH2)4-CH3), worth 35
points with the start options; the tests type its name and wrong ones as a
student would. The shipped page has no switch for tests: a script put into
each page before its own (TESTSCRIPT) gives it the seed through the browser's
random source and a clock that runs only when the test moves it on.
"""
import base64
import functools
import http.server
import json
import os
import re
import subprocess
import pathlib
import shutil
import struct
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import TimeoutException, WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROD = pathlib.Path(__file__).resolve().parents[2]
SITE = ROD / "build-web" / "site"
sys.path.insert(0, str(ROD / "scripts"))
from webserver import KOMPRIMERING, PAKKEDE  # noqa: E402
SKAERMBILLEDER = ROD / "build-web" / "skaermbilleder"

PROMPT = "Skriv navnet på stoffet - tryk <RETUR> for at teste svaret"
NY_OPGAVE = "Tryk <RETUR> for at få en ny opgave"
KUN_ORG = "Kun top-ti-filer (.org), som programmet eller siden har gemt, kan åbnes. Vælg en .org-fil."
LAGER_SVIGTER = ("Browseren vil ikke gemme top-ti-listen (dens lager er fuldt, eller siden må "
                 "ikke gemme noget). Listen findes kun, så længe siden er åben. Hent den som "
                 "fil, så kan du åbne den igen med Filer → Åbn Scorefil.")

HISTORIK_SVIGTER = ("Browseren vil ikke gemme din historik (dens lager er fuldt, eller siden må "
                    "ikke gemme noget). Historikken findes kun, så længe siden er åben. Gem den "
                    "som fil med Resultater → Gem min historik…, så kan du indlæse den igen.")
HOVEDLINJE = '{"format":"vexanomi-historik","version":1}'
# The native tool, from the native build (scripts/web.sh test names it).
CLI = pathlib.Path(os.environ.get("VEXANOMI_NATIVE_CLI", ROD / "build" / "cli" / "vexanomi-cli"))
# The lines the page's database keeps, in their order (an asynchronous script).
LAES_HISTORIK = """
    const svar = arguments[arguments.length - 1];
    const a = indexedDB.open('vexanomi', 1);
    a.onupgradeneeded = () => a.result.createObjectStore('traeninger',
        {keyPath: 'id', autoIncrement: true}).createIndex('orden', 'tidspunkt');
    a.onsuccess = () => {
        const db = a.result;
        const q = db.transaction('traeninger').objectStore('traeninger').index('orden').getAll();
        q.onsuccess = () => { db.close(); svar(q.result.map((p) => p.linje)); };
    };"""
# Seed 2024 in the native tool: 1-brom-1-methylcyclopropan (40 points) right
# at once, 1-chlorcyclopentan (32) right at the second try after the time ran
# out, and "Nyt stof" ends that training (56 of 72 points); then octan (28)
# right, cut short by a name entered with time left (28 of 28).
TO_TRAENINGER = "\n".join(json.dumps(h) for h in [
    {"event": "nyt"}, {"event": "svar", "tekst": "1-brom-1-methylcyclopropan"},
    {"event": "nyt"}, {"event": "svar", "tekst": "1-chlorcylopentan"},
    {"event": "tik", "antal": 300}, {"event": "svar", "tekst": "1-chlorcyclopentan"},
    {"event": "nyt"}, {"event": "top10_luk"}, {"event": "nyt"},
    {"event": "svar", "tekst": "octan"}, {"event": "vis_top10"},
    {"event": "top10_navn", "tekst": "Ida"}]) + "\n"
TIDSPUNKT = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$")

# The canvas's pixels as counts: silver background, dark ink, everything else.
TAEL_PIXLER = """
const c = document.getElementById(arguments[0]);
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let soelv = 0, moerk = 0;
for (let i = 0; i < d.length; i += 4) {
  if (d[i] === 192 && d[i + 1] === 192 && d[i + 2] === 192) soelv++;
  else if (d[i] < 96 && d[i + 1] < 96 && d[i + 2] < 96) moerk++;
}
return {bredde: c.width, hoejde: c.height, soelv, moerk,
        cssBredde: c.getBoundingClientRect().width,
        cssHoejde: c.getBoundingClientRect().height};
"""


# Every control of the page and its dialogs without a name for screen
# readers, and every shown text below WCAG AA (4.5:1; disabled controls are
# exempt): {navnloese, svage}.
NAVNE_OG_KONTRAST = """
const navnloese = [...document.querySelectorAll('button, input, canvas')]
  .filter(e => e.id !== 'OpenDialog1')
  .filter(e => !(e.labels?.length || e.getAttribute('aria-label')
                 || e.getAttribute('aria-labelledby') || e.textContent.trim()))
  .map(e => e.id || e.outerHTML.slice(0, 60));
const lys = (c) => {
  const [r, g, b] = c.match(/[\\d.]+/g).slice(0, 3).map(v => {
    v /= 255; return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4; });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const bag = (e) => {
  for (; e; e = e.parentElement) {
    const c = getComputedStyle(e).backgroundColor;
    if (!/rgba\\(.*, 0\\)$/.test(c) && c !== 'transparent') return c;
  }
  return 'rgb(255, 255, 255)';
};
const svage = [];
for (const e of document.querySelectorAll('body *')) {
  if (!e.checkVisibility() || e.closest('[disabled], .deaktiveret, #udskrift')) continue;
  if (e.matches('input:disabled') || e.closest('button:disabled')) continue;
  const tekst = [...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim());
  if (!tekst) continue;
  const a = lys(getComputedStyle(e).color), b = lys(bag(e));
  const forhold = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (forhold < 4.5) svage.push([e.id || e.textContent.slice(0, 30), forhold.toFixed(2)]);
}
return {navnloese, svage};"""


# The pixels of the colour that marks what the student's name has otherwise,
# in the canvas's left three fifths and in the rest.
TAEL_MARKERINGER = """
const c = document.getElementById(arguments[0]);
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let venstre = 0, hoejre = 0;
for (let i = 0; i < d.length; i += 4) {
  if (Math.abs(d[i] - 255) + Math.abs(d[i + 1] - 150) + Math.abs(d[i + 2] - 150) > 6) continue;
  const x = (i / 4) % c.width, y = Math.floor(i / 4 / c.width);
  if (c.width >= c.height ? x < c.width * 3 / 5 : y < c.height * 11 / 20) venstre++;
  else hoejre++;
}
return {venstre, hoejre};
"""


# Put into every page before its own scripts: the seed as the browser's first
# random number of one 32-bit word, and setTimeout and performance.now on a
# clock that stands still until testUr(ms) moves it on, firing what fell due.
TESTSCRIPT = """
(() => {
  const ekte = Crypto.prototype.getRandomValues;
  Crypto.prototype.getRandomValues = function (a) {
    if (a instanceof Uint32Array && a.length === 1) {
      a[0] = %d;
      return a;
    }
    return ekte.call(this, a);
  };
  const nul = performance.now();
  let nu = 0, naesteId = 1;
  const timere = new Map();
  performance.now = () => nul + nu;
  window.setTimeout = (f, ms, ...arg) => {
    timere.set(naesteId, {t: nu + Math.max(0, Number(ms) || 0), f, arg});
    return naesteId++;
  };
  window.clearTimeout = (id) => timere.delete(id);
  window.testUr = (ms) => {
    const slut = nu + ms;
    for (;;) {
      let foerst = null;
      for (const [id, t] of timere)
        if (t.t <= slut && (!foerst || t.t < foerst[1].t)) foerst = [id, t];
      if (!foerst) break;
      timere.delete(foerst[0]);
      nu = Math.max(nu, foerst[1].t);
      foerst[1].f(...foerst[1].arg);
    }
    nu = slut;
  };
})();
"""


# Put into a page before its own scripts: the page's fetch of the core's
# second part is held back until the test calls slipResten().
HOLD_RESTEN_TILBAGE = """
(() => {
  const ekte = window.fetch;
  const holdt = [];
  window.fetch = (adresse, ...r) => String(adresse).endsWith('vexanomi-2.wasm')
    ? new Promise((svar) => holdt.push(() => svar(ekte(adresse, ...r))))
    : ekte(adresse, ...r);
  window.slipResten = () => holdt.splice(0).forEach((f) => f());
})();
"""


def topti_fil(raekker):
    """A top-ten file written by hand: 11 records of 108 bytes, the length,
    the name in Windows-1252, zeros up to offset 104, the points."""
    ud = b""
    for navn, point in raekker + [("", 0)] * (11 - len(raekker)):
        b = navn.encode("cp1252")
        ud += bytes([len(b)]) + b + bytes(103 - len(b)) + struct.pack("<i", point)
    assert len(ud) == 1188
    return ud


# The strictest policy the page works under, as the README asks a school's
# server to send it: no script but the site's own files, no inline script or
# style, WebAssembly compiled from the site's file. Every test runs under it.
CSP = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; "
       "base-uri 'none'")

# Put into a page before its own scripts: every breach of the policy noted.
CSP_BRUD = """
window.cspBrud = [];
document.addEventListener('securitypolicyviolation', (e) =>
  window.cspBrud.push(e.violatedDirective + ' ' + (e.blockedURI || e.sample)));
"""


class StilleServer(http.server.SimpleHTTPRequestHandler):
    # Per path, what the server sends instead of the file: (status, type, body)
    # and, if given, the seconds it waits first.
    afvigelser = {}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Content-Security-Policy", CSP)
        super().end_headers()

    def do_GET(self):
        afvigelse = self.afvigelser.get(self.path.split("?")[0])
        if afvigelse is None:
            super().do_GET()
            return
        status, type_, krop, *pause = afvigelse
        time.sleep(pause[0] if pause else 0)
        self.send_response(status)
        self.send_header("Content-Type", type_)
        self.send_header("Content-Length", str(len(krop)))
        self.end_headers()
        self.wfile.write(krop)


def start_chromium(valg):
    """Chromium under chromedriver. Selenium picks chromedriver's port before
    chromedriver takes it, so a run started at the same moment may take it
    first; chromedriver then fails to start, and the next try gets another."""
    for forsoeg in range(3):
        try:
            return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=valg)
        except WebDriverException:
            if forsoeg == 2:
                raise
            time.sleep(1)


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
        # A profile of this run's own: nothing from another run, or from a
        # browser the user has, is seen, and nothing is left behind.
        cls.profil = pathlib.Path(tempfile.mkdtemp(prefix="vexanomi-chromium-"))
        for a in ("--headless=new", "--no-sandbox", "--disable-gpu",
                  "--disable-dev-shm-usage", "--window-size=1366,768",
                  f"--user-data-dir={cls.profil}"):
            valg.add_argument(a)
        cls.driver = start_chromium(valg)
        cls.testscripter = {}
        cls.hentninger = pathlib.Path(tempfile.mkdtemp(prefix="vexanomi-hent-"))
        cls.oplaegninger = pathlib.Path(tempfile.mkdtemp(prefix="vexanomi-op-"))
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {
            "behavior": "allow", "downloadPath": str(cls.hentninger)})
        SKAERMBILLEDER.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.hentninger, ignore_errors=True)
        shutil.rmtree(cls.oplaegninger, ignore_errors=True)
        shutil.rmtree(cls.profil, ignore_errors=True)

    # -- helpers ------------------------------------------------------------

    def saet_testscript(self, froe=2026, ekstra=""):
        """The tests' seed and clock (and `ekstra`) in every page this tab
        loads from now on, in place of what it had."""
        d = self.driver
        gammel = self.testscripter.pop(d.current_window_handle, None)
        if gammel:
            d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                              {"identifier": gammel})
        if froe is None and not ekstra:
            return
        kilde = "" if froe is None else TESTSCRIPT % froe
        self.testscripter[d.current_window_handle] = d.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": kilde + ekstra})["identifier"]

    def aabn(self, bredde=1366, hoejde=768, pixelforhold=1, soeg="", ryd=True, froe=2026,
             ekstra="", vent=True, beroering=False):
        """Loads the page in a viewport of exactly that size and density; by
        default as a first visit, with nothing kept by the browser, the seed
        `froe` and the tests' clock."""
        d = self.driver
        self.saet_testscript(froe, ekstra)
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": bredde, "height": hoejde, "deviceScaleFactor": pixelforhold,
            "mobile": bredde < 600 or beroering})
        d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                          {"enabled": beroering, "maxTouchPoints": 5})
        d.get_log("browser")  # what earlier pages logged is theirs
        if ryd:
            d.execute_cdp_cmd("Storage.clearDataForOrigin", {
                "origin": self.adresse.rstrip("/"), "storageTypes": "all"})
        d.get(self.adresse + soeg)
        if vent:
            self.vent_klar()

    def vent_klar(self):
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.body.dataset.tilstand") == "klar")
        # No errors, and no warnings such as a preload the page never uses.
        # (The tests' own reading of a canvas's pixels is no fault of the page.)
        fejl = [l["message"] for l in self.driver.get_log("browser")
                if l["level"] in ("SEVERE", "WARNING") and "willReadFrequently" not in l["message"]]
        self.assertEqual(fejl, [])

    def e(self, id_):
        return self.driver.find_element(By.ID, id_)

    def tekst(self, id_):
        return self.driver.execute_script(
            "return document.getElementById(arguments[0]).textContent", id_)

    def fokus(self):
        return self.driver.execute_script("return document.activeElement.id")

    def taster(self, *taster):
        """Keys to whatever has the focus, as a keyboard sends them."""
        ActionChains(self.driver).send_keys(*taster).perform()

    def med(self, tast, *taster):
        """Keys pressed while a modifier (Shift, Ctrl) is held down."""
        ActionChains(self.driver).key_down(tast).send_keys(*taster).key_up(tast).perform()

    def status(self):
        return [self.tekst(i) for i in ("Panel4", "Panel5", "Label4", "Label6")]

    def tik(self, n):
        self.driver.execute_script("testUr(arguments[0] * 1000)", n)

    def svar(self, tekst):
        felt = self.e("Edit1")
        felt.clear()
        felt.send_keys(tekst + Keys.ENTER)

    def vis(self, id_):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "return e.checkVisibility() && (e.tagName !== 'DIALOG' || e.open)", id_)

    def liste(self):
        """The top-ten dialog's rows as shown."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#ScoreForm tbody tr')]
              .map(r => [r.cells[0].textContent, r.cells[1].textContent]);""")

    def menu(self, menu, punkt):
        self.e(menu).click()
        self.e(punkt).click()

    def skaermbillede(self, navn):
        self.driver.save_screenshot(str(SKAERMBILLEDER / f"{navn}.png"))

    def vent_paa_fil(self, navn):
        fil = self.hentninger / navn
        WebDriverWait(self.driver, 10).until(
            lambda d: fil.exists() and fil.stat().st_size > 0
            and not (self.hentninger / (navn + ".crdownload")).exists())
        time.sleep(0.1)
        return fil

    def upload(self, navn, indhold):
        fil = self.oplaegninger / navn
        fil.write_bytes(indhold)
        self.menu("Filer1", "AabenScorefil1")
        self.e("OpenDialog1").send_keys(str(fil))
        time.sleep(0.2)

    def besked(self):
        """The open message box's title and text; closed with OK."""
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("Besked"))
        titel, tekst = self.tekst("Besked-titel"), self.tekst("Besked-tekst")
        self.lukket("Besked", self.e("Besked-OK").click)
        return titel, tekst

    # -- the page at each size ----------------------------------------------

    def test_formlen_tegnes_i_hver_stoerrelse(self):
        # (viewport, density, the layout row's picture width in CSS pixels)
        tilfaelde = [
            ((1366, 768), 1, 1010),  # the 1024 x 768 row
            ((768, 1024), 2, 625),   # a tablet: the 640 x 480 row
            ((390, 844), 3, None),   # a phone: the formula cut out and scaled
        ]
        for (bredde, hoejde), dpr, billedbredde in tilfaelde:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, dpr)
                p = self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")
                if billedbredde is not None:
                    self.assertEqual(p["cssBredde"], billedbredde)
                # The backing store has the device's pixels: sharp on dense screens.
                self.assertAlmostEqual(p["bredde"], p["cssBredde"] * dpr, delta=1)
                # Mostly silver, with the formula's lines and texts in black.
                self.assertGreater(p["soelv"], p["bredde"] * p["hoejde"] // 3)
                self.assertGreater(p["moerk"], 10 * dpr * dpr)
                # Every control lies within the page's width and can be reached.
                uden = self.driver.execute_script("""
                    return [...document.querySelectorAll(
                        '#GrundForm button, #GrundForm input:not([hidden]), #Status .felt')]
                      .filter(e => e.checkVisibility())
                      .filter(e => { const r = e.getBoundingClientRect();
                                     return r.width < 1 || r.left < 0 || r.right > innerWidth; })
                      .map(e => e.id || e.textContent);""")
                self.assertEqual(uden, [])
                self.skaermbillede(f"side-{bredde}x{hoejde}")

    def kasse(self, id_):
        return self.driver.execute_script("""
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return [r.left, r.top, r.right, r.bottom];""", id_)

    def test_telefon_og_tablet(self):
        # (viewport, density) of a phone upright and on its side and a tablet upright
        for (bredde, hoejde), dpr in [((390, 844), 3), ((844, 390), 3), ((768, 1024), 2)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, dpr, beroering=True)
                d = self.driver
                # The formula scaled up: the 640 row's 13-pixel labels at least
                # 16 CSS pixels high, letters of 14.
                skala = d.execute_script("""
                    const c = document.getElementById('Grafikfelt');
                    return c.getContext('2d').getTransform().a / devicePixelRatio;""")
                self.assertGreaterEqual(skala * 13, 16)
                self.assertGreater(d.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 100)
                # The picture and the answer field both in view, the page not scrolled.
                for id_ in ("Grafikfelt", "Edit1"):
                    v, o, h, n = self.kasse(id_)
                    self.assertTrue(o >= 0 and n <= hoejde, (id_, o, n))
                # The page uses the screen: its status bar in the lowest fifth.
                self.assertGreater(self.kasse("Status")[3], 0.8 * hoejde)
                # Every control a finger can hit: at least 44 x 44 pixels.
                smaa = d.execute_script("""
                    return [...document.querySelectorAll(
                        '#GrundForm button, #GrundForm input:not([hidden])')]
                      .filter(e => e.checkVisibility())
                      .map(e => [e.id || e.textContent, e.getBoundingClientRect()])
                      .filter(([, r]) => r.width < 44 || r.height < 44)
                      .map(([n, r]) => [n, Math.round(r.width), Math.round(r.height)]);""")
                self.assertEqual(smaa, [])
                self.skaermbillede(f"beroering-{bredde}x{hoejde}")

                # The top-ten name field in view at a training's end.
                self.svar("3-iodoctan")
                self.tik(300)
                self.e("Ny").click()
                self.assertEqual(self.fokus(), "ScoreForm-Edit1")
                v, o, h, n = self.kasse("ScoreForm-Edit1")
                self.assertTrue(o >= 0 and n <= hoejde and h <= bredde, (o, n, h))
                self.skaermbillede(f"topti-navn-{bredde}x{hoejde}")
                self.taster(Keys.ESCAPE)

    def test_formel_og_svarfelt_ses_over_skaermtastaturet(self):
        # A phone on its side with the on-screen keyboard up leaves about
        # 170 pixels of its 390: the formula and the answer field both in them.
        self.aabn(844, 170, 3, beroering=True)
        self.assertGreater(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 50)
        for id_ in ("Grafikfelt", "Edit1"):
            v, o, h, n = self.kasse(id_)
            self.assertTrue(o >= 0 and n <= 170, (id_, o, n))
        self.skaermbillede("tastatur-844x170")
        self.svar("2-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Gal nummerering")
        v, o, h, n = self.kasse("Edit1")
        self.assertTrue(o >= 0 and n <= 170, (o, n))

    def test_en_formel_skaeres_aldrig(self):
        # The sizes at which formulas were cut, with touch: the whole formula
        # lies in its area, which is in view with the answer field below it;
        # what the readable limit leaves too large is panned there, from the
        # keyboard too. Seed 7 and 2026 pose different benzenes.
        benzen = "?stofvalg=20&niveau=4&sidegrupper=4,5,6"
        tilfaelde = [
            (844, 390, benzen, "Strukturformel for opgaven"),
            (844, 390, benzen + "&formel=streg", "Stregformel for opgaven"),
            (844, 390, benzen + "&formel=begge", "Struktur- og stregformel for opgaven"),
            (768, 1024, benzen + "&formel=begge", "Struktur- og stregformel for opgaven"),
            (768, 1024, "?stofvalg=17&niveau=4&formel=begge", "Struktur- og stregformel for opgaven"),
            (1024, 420, benzen, "Strukturformel for opgaven"),
            (1024, 420, benzen + "&formel=begge", "Struktur- og stregformel for opgaven"),
            (320, 640, "", "Strukturformel for opgaven"),
        ]
        for bredde, hoejde, soeg, navn in tilfaelde:
            for froe in (2026, 7):
                with self.subTest(størrelse=(bredde, hoejde), soeg=soeg, froe=froe):
                    self.aabn(bredde, hoejde, 2, soeg=soeg, beroering=True, froe=froe)
                    felt = self.kasse("billedfelt")
                    billede = self.kasse("Grafikfelt")
                    svar = self.kasse("Edit1")
                    # In view, the answer field too.
                    self.assertGreaterEqual(felt[1], 0)
                    self.assertLessEqual(svar[3], hoejde)
                    # Nothing of the formula before the area's start, where
                    # panning could not reach it.
                    self.assertGreaterEqual(billede[0], felt[0] - 0.5)
                    self.assertGreaterEqual(billede[1], felt[1] - 0.5)
                    self.assertEqual(self.e("Grafikfelt").get_attribute("aria-label"), navn)
                    rul = self.driver.execute_script(
                        "const f = document.getElementById('billedfelt');"
                        "return [f.scrollWidth - f.clientWidth, f.scrollHeight - f.clientHeight,"
                        " f.tabIndex];")
                    if rul[0] > 1 or rul[1] > 1:
                        # Pannable, and reached from the keyboard.
                        self.assertEqual(rul[2], 0)
                        self.driver.execute_script("document.getElementById('billedfelt').focus()")
                        self.taster(Keys.ARROW_DOWN if rul[1] > 1 else Keys.ARROW_RIGHT)
                        flyttet = self.driver.execute_script(
                            "const f = document.getElementById('billedfelt');"
                            "return f.scrollTop + f.scrollLeft")
                        self.assertGreater(flyttet, 0)
                    if bredde == 768:
                        # On the tablet upright nothing pans sideways: both
                        # formulas stand one above the other.
                        self.assertLessEqual(rul[0], 1)
                    if froe == 7:
                        self.skaermbillede(f"formel-{bredde}x{hoejde}-{navn.split()[0]}")
        # The file menu on the narrowest phone opens above the menu bar's
        # second row: "Åbn Scorefil" is what a tap there reaches.
        self.aabn(320, 640, 2, beroering=True)
        self.e("Filer1").click()
        self.assertEqual(self.driver.execute_script("""
            const b = document.getElementById('AabenScorefil1').getBoundingClientRect();
            return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2).id;"""),
            "AabenScorefil1")

    def test_valg_og_oversigt_paa_smalle_skaerme(self):
        self.aabn(320, 640, 2, beroering=True)
        self.e("StStartbetingelser1").click()
        for fane in ("fane-niveau", "fane-stoftype", "fane-sidegrupper", "fane-tiden"):
            with self.subTest(fane):
                self.e(fane).click()
                # Nothing scrolls sideways, and every choice is finger-sized.
                self.assertEqual(self.driver.execute_script("""
                    const v = document.getElementById('Valg1');
                    return v.scrollWidth - v.clientWidth;"""), 0)
                smaa = self.driver.execute_script("""
                    return [...document.querySelectorAll('#Valg1 label, #Valg1 button')]
                      .filter(e => e.checkVisibility())
                      .filter(e => e.getBoundingClientRect().height < 44)
                      .map(e => e.textContent.trim());""")
                self.assertEqual(smaa, [])
                self.skaermbillede(f"valg-320-{fane}")
        self.taster(Keys.ESCAPE)
        # The functional groups' headings over their columns, drawn at 15
        # and 250 of the picture's 625 pixels and, the endings, mostly from
        # 480; never touching.
        for bredde, hoejde, beroering in [(390, 844, True), (1366, 768, False)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, beroering=beroering)
                self.menu("Hjlp1", "Mulige_funk_grupper")
                maal = self.driver.execute_script("""
                    const c = document.getElementById('funkgraf').getBoundingClientRect();
                    return {venstre: c.left, bredde: c.width, hoveder: [...document.querySelectorAll(
                        '#HjlpForm2 .kolonnehoveder span')].map(s => {
                          const r = s.getBoundingClientRect(); return [r.left, r.right]; })};""")
                skala = maal["bredde"] / 625
                for (v, h), x in zip(maal["hoveder"], [15, 250, 480]):
                    self.assertAlmostEqual(v, maal["venstre"] + x * skala, delta=8)
                for (_, h), (v, _) in zip(maal["hoveder"], maal["hoveder"][1:]):
                    self.assertLess(h + 4, v)
                self.skaermbillede(f"funktionelle-grupper-{bredde}x{hoejde}")
                self.taster(Keys.ESCAPE)

    # -- one task -----------------------------------------------------------

    def test_forkert_svar_halverer_og_rigtigt_laegger_til(self):
        self.aabn()
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.assertEqual(self.tekst("Ros_Ris"), "")
        self.assertEqual(self.status(), ["Indsæt", "300", "Mulig score: 35", "Total: 0"])
        self.assertEqual(self.fokus(), "Edit1")

        # The locant is wrong: the hint, half the points (35 -> 18, a half to
        # the even neighbour), the caret before the fault, the task open.
        self.svar("2-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Gal nummerering")
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.assertEqual(self.tekst("Label4"), "Mulig score: 18")
        self.assertEqual(self.fokus(), "Edit1")
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('Edit1').selectionStart"), 0)
        self.assertTrue(self.e("OK_Kn").is_enabled())
        self.assertTrue(self.e("Stop_Kn").is_enabled())
        # Read out: the verdict, what the name describes and the prompt, not
        # what was typed.
        self.assertEqual(self.tekst("oplaesning"),
                         "Gal nummerering Dit navn betegner et stof med iodatomet på C2; her "
                         "sidder det på C3 " + PROMPT)

        # Right at the second try: the halved points are won.
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Så lykkedes det")
        self.assertEqual(self.tekst("Ledetxt"), NY_OPGAVE)
        self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 18"])
        self.assertFalse(self.e("OK_Kn").is_enabled())
        self.assertFalse(self.e("Stop_Kn").is_enabled())
        self.assertEqual(self.fokus(), "Ny")
        self.assertNotIn("iodoctan", self.tekst("oplaesning"))

        # "Nyt stof" poses the next task and draws it.
        foer = self.driver.execute_script(
            "return document.getElementById('Grafikfelt').toDataURL()")
        self.e("Ny").click()
        self.assertNotEqual(foer, self.driver.execute_script(
            "return document.getElementById('Grafikfelt').toDataURL()"))
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.assertEqual(self.tekst("Ros_Ris"), "")
        self.assertEqual(self.e("Edit1").get_attribute("value"), "")

    def test_tre_forkerte_svar_viser_navnet(self):
        self.aabn()
        # An empty answer is a try too.
        for svar, hint, point in [("", "Ingen pjat!", 18),
                                  ("iodoctan", "Stavefejl eller manglende nummerering?", 9)]:
            self.svar(svar)
            self.assertEqual(self.tekst("Ros_Ris"), hint)
            self.assertEqual(self.tekst("Label4"), f"Mulig score: {point}")
        self.svar("2-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Stoffet er")
        self.assertEqual(self.tekst("Ledetxt"),
                         "3-iodoctan  -  tryk <RETUR> for at få en ny opgave")
        self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 0"])
        self.assertFalse(self.e("OK_Kn").is_enabled())
        self.assertEqual(self.fokus(), "Ny")
        # The last answer stays in the field.
        self.assertEqual(self.e("Edit1").get_attribute("value"), "2-iodoctan")

    def test_stop_afbryder_opgaven_og_nedtaellingen(self):
        self.aabn()
        self.tik(5)
        self.assertEqual(self.tekst("Panel5"), "295")
        self.e("Stop_Kn").click()
        self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 0"])
        self.assertFalse(self.vis("Edit1"))
        self.assertFalse(self.e("OK_Kn").is_enabled())
        self.assertFalse(self.e("Stop_Kn").is_enabled())
        self.assertEqual(self.fokus(), "Ny")
        # The countdown stands still until the next "Nyt stof".
        self.tik(10)
        self.assertEqual(self.tekst("Panel5"), "295")
        self.e("Ny").click()
        self.tik(1)
        self.assertEqual(self.tekst("Panel5"), "294")

    def test_overskriv_med_insert(self):
        self.aabn()
        felt = self.e("Edit1")
        felt.send_keys("abc", Keys.HOME, Keys.INSERT)
        self.assertEqual(self.tekst("Panel4"), "Overskriv")
        felt.send_keys("x")
        self.assertEqual(felt.get_attribute("value"), "xbc")
        felt.send_keys(Keys.INSERT, "y")
        self.assertEqual(self.tekst("Panel4"), "Indsæt")
        self.assertEqual(felt.get_attribute("value"), "xybc")
        # Overwriting, a selection is replaced by what is typed: the whole
        # text, and the two characters selected with Shift at the end.
        felt.send_keys(Keys.INSERT)
        self.assertEqual(self.tekst("Panel4"), "Overskriv")
        for vaelg, tast, forventet in [((Keys.CONTROL, "a"), "x", "x"),
                                       ((Keys.SHIFT, Keys.LEFT, Keys.LEFT), "e", "hepte")]:
            with self.subTest(forventet):
                felt.clear()
                felt.send_keys("heptan")
                self.med(*vaelg)
                felt.send_keys(tast)
                self.assertEqual(felt.get_attribute("value"), forventet)
        # A character beyond the first 65,536 is one character that gives
        # way, and Backspace takes the one before the caret and the one after.
        self.driver.execute_script(
            "arguments[0].value = 'a\\u{1F600}cd'; arguments[0].setSelectionRange(1, 1)", felt)
        felt.send_keys("x")
        self.assertEqual(felt.get_attribute("value"), "axcd")
        felt.send_keys(Keys.BACKSPACE)
        self.assertEqual(felt.get_attribute("value"), "ad")

    def test_siden_siger_hvorfor_den_ikke_kan_starte(self):
        d = self.driver
        wasm = (SITE / "vexanomi.wasm").read_bytes()
        mjs = (SITE / "vexanomi.mjs").read_bytes()
        # (what goes wrong, the server's answers, blocked files, a script
        #  put before the page's own, the start of the message or None when
        #  the page must start all the same)
        tilfaelde = [
            ("ingen WebAssembly", {}, [], "delete window.WebAssembly;",
             "Browseren kan ikke køre WebAssembly, som Vexanomi er lavet med."),
            ("blokeret", {}, ["*vexanomi.wasm"], "",
             "Programdelen vexanomi.wasm kunne ikke hentes: forbindelsen svigtede, eller "
             "et filter eller en firewall stoppede filen."),
            ("mangler", {"/vexanomi.wasm": (404, "text/html", b"<h1>Not Found</h1>")}, [], "",
             "Programdelen vexanomi.wasm findes ikke på serveren (svar 404 Not Found)."),
            ("beskadiget", {"/vexanomi.wasm": (200, "application/wasm", wasm[:5000])}, [], "",
             "Programdelen vexanomi.wasm kunne hentes, men ikke startes:"),
            ("en filterside i stedet", {"/vexanomi.wasm": (200, "text/html", b"<p>Blokeret</p>")},
             [], "", "Programdelen vexanomi.wasm kunne hentes, men ikke startes:"),
            ("scriptet med forkert type", {"/vexanomi.mjs": (200, "text/plain", mjs)}, [], "",
             "Sidens scripts kunne ikke hentes eller startes."),
            ("kernen med forkert type",
             {"/vexanomi.wasm": (200, "application/octet-stream", wasm)}, [], "", None),
        ]
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            for navn, svar, blokeret, script, besked in tilfaelde:
                with self.subTest(navn):
                    StilleServer.afvigelser = svar
                    d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": blokeret})
                    self.aabn(froe=None, ekstra=script, vent=besked is None)
                    if besked is None:
                        self.assertFalse(self.vis("Startfejl"))
                        self.assertTrue(self.vis("Edit1"))
                        continue
                    # Told within five seconds, in the main window.
                    WebDriverWait(d, 5).until(lambda d: self.vis("Startfejl"))
                    self.assertEqual(self.tekst("Startfejl-titel"), "Vexanomi kan ikke starte")
                    tekst = self.tekst("Startfejl-tekst")
                    self.assertTrue(tekst.startswith(besked), tekst)
                    self.assertIn("skolens IT", tekst)
                    self.skaermbillede("startfejl-" + navn.replace(" ", "-"))
        finally:
            StilleServer.afvigelser = {}
            d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            d.execute_cdp_cmd("Network.disable", {})

    def test_en_langsom_start_siges_og_forsvinder(self):
        # The core arrives after seven seconds: after five the student is
        # told that the page is not ready yet, and the notice goes once it is.
        d = self.driver
        wasm = (SITE / "vexanomi.wasm").read_bytes()
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        StilleServer.afvigelser = {"/vexanomi.wasm": (200, "application/wasm", wasm, 7)}
        try:
            self.aabn(froe=None, vent=False)
            WebDriverWait(d, 6.5).until(lambda d: self.vis("Startfejl"))
            self.assertEqual(self.tekst("Startfejl-titel"), "Vexanomi er ikke klar endnu")
            self.assertTrue(self.tekst("Startfejl-tekst").startswith(
                "Vexanomi er endnu ikke startet. Er forbindelsen langsom, så vent lidt"))
            self.vent_klar()
            self.assertFalse(self.vis("Startfejl"))
            self.assertTrue(self.vis("Edit1"))
        finally:
            StilleServer.afvigelser = {}
            d.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            d.execute_cdp_cmd("Network.disable", {})

    def test_kernen_hentes_fra_starten(self):
        # The .wasm is asked for by the page's head, beside the modules and
        # the font, not only once start.js has arrived and run; start.js's
        # own fetch takes that answer, so it is fetched once.
        self.aabn()
        hentet = self.driver.execute_script("""
            return performance.getEntriesByType('resource')
              .filter((r) => /vexanomi\.wasm$|start\.js$/.test(r.name))
              .map((r) => [r.name.split('/').pop(), r.initiatorType, r.startTime, r.responseEnd]);""")
        wasm = [h for h in hentet if h[0] == "vexanomi.wasm"]
        start = [h for h in hentet if h[0] == "start.js"]
        self.assertEqual(len(wasm), 1, hentet)
        self.assertEqual(wasm[0][1], "link")
        self.assertLessEqual(wasm[0][2], start[0][3])

    def hentet_foer_foerste_formel(self):
        """The files the page asked for before its first formula was drawn,
        with how each was asked for."""
        return self.driver.execute_script("""
            const foerste = performance.getEntriesByName('vexanomi-foerste-formel')[0].startTime;
            return performance.getEntriesByType('resource')
              .filter((r) => r.startTime <= foerste)
              .map((r) => [new URL(r.name).pathname.slice(1), r.initiatorType]);""")

    def test_foerste_formel_efter_hoejst_150_kb(self):
        # A school's slow link carries only what the first formula needs:
        # the files asked for before it is drawn, compressed as a school's
        # server sends them (scripts/web.sh's server), with half a kilobyte
        # of headers each, come to at most 150 KB. The core's second part is
        # not among them, whatever the first compound and the screen.
        for bredde, hoejde, beroering, froe in [(1366, 768, False, 2026), (768, 1024, True, 7),
                                                (390, 844, True, 99), (844, 390, True, 12345)]:
            with self.subTest(bredde=bredde, hoejde=hoejde, froe=froe):
                self.aabn(bredde, hoejde, froe=froe, beroering=beroering)
                navne = {"index.html"} | {navn for navn, _ in self.hentet_foer_foerste_formel()}
                self.assertNotIn("vexanomi-2.wasm", navne)
                self.assertIn("vexanomi.wasm", navne)
                bytes_ = {n: (SITE / n).read_bytes() for n in navne}
                sendt = sum(len(b if n.endswith(PAKKEDE) else KOMPRIMERING["br"](b)) + 500
                            for n, b in bytes_.items())
                self.assertLessEqual(sendt, 150_000, sorted(navne))

    def test_resten_af_kernen_hentes_efter_den_foerste_formel(self):
        d = self.driver
        # Fetched once, right after the first formula, and then the page's
        # other windows work: "Min udvikling" draws its plots.
        self.aabn()
        WebDriverWait(d, 10).until(lambda d: d.execute_script(
            "return performance.getEntriesByName(new URL('vexanomi-2.wasm', location).href)"
            "  .some((r) => r.responseEnd > 0)"))
        hentet = d.execute_script("""
            const foerste = performance.getEntriesByName('vexanomi-foerste-formel')[0].startTime;
            return performance.getEntriesByType('resource')
              .filter((r) => r.name.endsWith('/vexanomi-2.wasm'))
              .map((r) => [r.initiatorType, r.startTime >= foerste]);""")
        self.assertEqual(hentet, [["fetch", True]])
        self.assertEqual(self.historik_status(), "0 træninger")
        self.e("UdviklingForm-Luk").click()

        # A teacher's link may ask for a formula the usual start never
        # draws: its page fetches the whole core, once, before the first
        # task.
        self.aabn(soeg="?formel=streg")
        hentet = self.hentet_foer_foerste_formel()
        self.assertEqual([h for h in hentet if h[0] == "vexanomi-2.wasm"],
                         [["vexanomi-2.wasm", "fetch"]])

    def test_resten_af_kernen_tages_straks_naar_den_bruges_foer_den_er_kommet(self):
        # The second part has not come yet (held on the way) when the
        # student opens "Mine fejl", which needs it: it is read at once,
        # and the dialog opens as ever.
        d = self.driver
        self.aabn(ekstra=HOLD_RESTEN_TILBAGE)
        self.svar("2-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Gal nummerering")
        self.menu("Resultater1", "MineFejl1")
        WebDriverWait(d, 5).until(lambda d: self.vis("FejlForm"))
        self.assertIn("1 × Gal nummerering", self.tekst("FejlForm"))
        self.assertEqual(d.execute_script("""
            return performance.getEntriesByType('resource')
              .filter((r) => r.name.endsWith('/vexanomi-2.wasm')).map((r) => r.initiatorType);"""),
            ["xmlhttprequest"])
        self.e("FejlForm-Luk").click()
        # When the held fetch comes after all, it changes nothing: the next
        # task is posed and judged.
        d.execute_script("slipResten()")
        self.e("Ny").click()
        self.svar("x")
        self.assertTrue(self.tekst("Ros_Ris"))
        self.assertEqual([l["message"] for l in d.get_log("browser") if l["level"] == "SEVERE"], [])

    def test_resten_af_kernen_der_ikke_kan_hentes_siges(self):
        # A filter stops the second part: the first task is posed, and when
        # the student opens a window that needs it she is told what failed.
        d = self.driver
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*vexanomi-2.wasm"]})
        try:
            self.aabn()
            self.assertNotEqual(self.tekst("Label4"), "Mulig score: 0")
            self.menu("Resultater1", "MineFejl1")
            self.assertEqual(self.besked(), (
                "Fejl", "Programdelen vexanomi-2.wasm kunne ikke hentes: forbindelsen svigtede, "
                "eller et filter eller en firewall stoppede filen. Tjek netforbindelsen og "
                "genindlæs siden. Sker det igen, så vis beskeden til skolens IT."))
            self.assertFalse(self.vis("FejlForm"))
        finally:
            d.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            d.execute_cdp_cmd("Network.disable", {})

    def test_ingen_testkontakt_i_siden(self):
        # Opened as a student opens it, with the switches the tests once had:
        # the countdown runs, and nothing of the training is reachable.
        # The page knows neither as a parameter, and passes over both.
        self.aabn(soeg="?ur=manuelt&seed=2026", froe=None)
        self.assertFalse(self.vis("Besked"))
        self.assertEqual(self.driver.execute_script("return typeof window.vexanomi"),
                         "undefined")
        # The training starts once the message's close has been handled.
        WebDriverWait(self.driver, 10).until(
            lambda d: self.tekst("Panel5").isdigit() and int(self.tekst("Panel5")) < 300)
        # A seed in the address does not fix the compounds: of three visits
        # with the same address, not all pose the same first compound.
        billeder = set()
        for _ in range(3):
            self.aabn(soeg="?seed=2026", froe=None)
            billeder.add(self.driver.execute_script(
                "return document.getElementById('Grafikfelt').toDataURL()"))
        self.assertGreater(len(billeder), 1)

    # -- the options ----------------------------------------------------------

    def test_valg_af_tid_starter_traeningen_forfra(self):
        self.aabn()
        self.e("StStartbetingelser1").click()
        self.assertTrue(self.vis("Valg1"))
        # The start options shown: level 1, cycloalkanes and the classes above
        # them, Brom, Chlor, Iod and Methyl, five minutes; Amino disabled.
        valgt = self.driver.execute_script("""
            const v = document.getElementById('Valg1');
            const k = (n) => [...v.querySelectorAll(`input[name=${n}]`)].findIndex(r => r.checked);
            return {niveau: k('niveau'), klasse: k('klasse'), tilstand: k('klassetilstand'),
                    tid: k('tid'),
                    sidegrupper: [...v.querySelectorAll('#GroupBox1 input')]
                        .filter(c => c.checked).map(c => +c.value),
                    sorte: [...v.querySelectorAll('input[name=klasse]')]
                        .filter(r => !r.parentElement.classList.contains('graa')).map(r => +r.value),
                    deaktiveret: [...v.querySelectorAll('#GroupBox1 input')]
                        .filter(c => c.disabled).map(c => +c.value)};""")
        self.assertEqual(valgt, {"niveau": 0, "klasse": 2, "tilstand": 1, "tid": 0,
                                 "sidegrupper": [1, 2, 3, 4], "sorte": [0, 1, 2],
                                 "deaktiveret": [13]})
        # The captions and their points, as the program shows them.
        tekster = self.driver.execute_script("""
            const v = document.getElementById('Valg1');
            const t = (s) => [...v.querySelectorAll(s)].map(i => i.parentElement.textContent);
            return [t('input[name=niveau]')[2], t('input[name=klasse]')[0],
                    t('input[name=klasse]')[11], t('input[name=klassetilstand]')[1],
                    t('#GroupBox1 input')[10]];""")
        self.assertEqual(tekster, ["Den sværeste; ingen begrænsning...........10 p",
                                   "Alkaner......................2/2 p",
                                   "Umættede aldehyder og syrer.4/14 p",
                                   "Vælg denne og alle ovenforstående stoftyper..................../x p",
                                   "Tert.butyl.......18 p"])
        self.skaermbillede("valg-niveau")
        # Ten minutes, OK: a new training of 600 seconds.
        self.e("fane-tiden").click()
        self.driver.find_element(By.CSS_SELECTOR, "#Tidsgruppe input[value='1']").click()
        self.e("Valg1-OK_Knap").click()
        self.assertFalse(self.vis("Valg1"))
        self.assertEqual(self.status()[1:], ["600", "Mulig score: 0", "Total: 0"])
        self.assertEqual(self.fokus(), "Ny")

        # Without points, OK starts afresh also with the same time.
        self.e("Ny").click()
        self.tik(3)
        self.assertEqual(self.tekst("Panel5"), "597")
        self.e("StStartbetingelser1").click()
        self.e("Valg1-OK_Knap").click()
        self.assertEqual(self.tekst("Panel5"), "600")

    def test_valg_med_point_og_samme_tid_fortsaetter(self):
        self.aabn()
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Label6"), "Total: 35")
        self.tik(7)
        self.e("StStartbetingelser1").click()
        # The class is chosen at the click: ethers only.
        self.e("fane-stoftype").click()
        self.driver.find_element(By.CSS_SELECTOR, "#Stofgruppe2 input[value='0']").click()
        self.driver.find_element(By.CSS_SELECTOR, "#Stofgruppe1 input[value='8']").click()
        vist = self.driver.execute_script("""
            const v = document.getElementById('Valg1');
            return {sorte: [...v.querySelectorAll('input[name=klasse]')]
                        .filter(r => !r.parentElement.classList.contains('graa')).map(r => +r.value),
                    deaktiveret: [...v.querySelectorAll('#GroupBox1 input')]
                        .filter(c => c.disabled).map(c => +c.value)};""")
        self.assertEqual(vist, {"sorte": [8], "deaktiveret": [1, 2, 3, 12, 13]})
        self.skaermbillede("valg-stoftype")
        self.e("Valg1-OK_Knap").click()
        self.assertEqual(self.status()[1:], ["293", "Mulig score: 0", "Total: 35"])

        # Another time restarts and zeroes the training.
        self.e("StStartbetingelser1").click()
        self.e("fane-tiden").click()
        self.driver.find_element(By.CSS_SELECTOR, "#Tidsgruppe input[value='2']").click()
        self.skaermbillede("valg-tiden")
        self.e("Valg1-OK_Knap").click()
        self.assertEqual(self.status()[1:], ["900", "Mulig score: 0", "Total: 0"])

        # The class stood also without OK; "Luk" forgets the time.
        self.e("StStartbetingelser1").click()
        self.driver.find_element(By.CSS_SELECTOR, "#Tidsgruppe input[value='0']").click()
        self.e("Valg1-Luk").click()
        self.e("StStartbetingelser1").click()
        valgt = self.driver.execute_script("""
            const v = document.getElementById('Valg1');
            const k = (n) => [...v.querySelectorAll(`input[name=${n}]`)].findIndex(r => r.checked);
            return [k('klasse'), k('klassetilstand'), k('tid')];""")
        self.assertEqual(valgt, [8, 0, 2])
        self.taster(Keys.ESCAPE)
        self.assertFalse(self.vis("Valg1"))

    def valgt_i_dialogen(self):
        """The options dialog's choices as shown: the item of each group and
        the side groups checked."""
        return self.driver.execute_script("""
            const v = document.getElementById('Valg1');
            const k = (n) => [...v.querySelectorAll(`input[name=${n}]`)].findIndex(r => r.checked);
            return {niveau: k('niveau'), klasse: k('klasse'), tilstand: k('klassetilstand'),
                    tid: k('tid'),
                    sidegrupper: [...v.querySelectorAll('#GroupBox1 input')]
                        .filter(c => c.checked).map(c => +c.value)};""")

    def test_startbetingelser_fra_adressen(self):
        # A teacher's link: the middle level, alcohols only, methyl and ethyl,
        # ten minutes.
        self.aabn(soeg="?niveau=2&stofvalg=21&sidegrupper=4,5&tid=10")
        self.assertFalse(self.vis("Besked"))
        self.assertEqual([self.tekst("Panel5"), self.tekst("Label6")], ["600", "Total: 0"])
        self.e("StStartbetingelser1").click()
        self.assertEqual(self.valgt_i_dialogen(), {
            "niveau": 1, "klasse": 4, "tilstand": 0, "tid": 1, "sidegrupper": [4, 5]})
        self.skaermbillede("valg-fra-adressen")
        self.e("Valg1-Luk").click()

        # The same link as a messenger or a learning platform passes it on,
        # with parameters of its own: they are passed over without a word.
        self.aabn(soeg="?niveau=2&stofvalg=21&fbclid=IwAR0abc&utm_source=moodle&utm_medium")
        self.assertFalse(self.vis("Besked"))
        self.e("StStartbetingelser1").click()
        self.assertEqual(self.valgt_i_dialogen(), {
            "niveau": 1, "klasse": 4, "tilstand": 0, "tid": 0, "sidegrupper": [1, 2, 3, 4]})
        self.e("Valg1-Luk").click()

        # Refused values: each told in the address's own words, a wrong
        # letter case as unknown, and the usual conditions, the accepted time
        # included. The countdown waits until the message is closed.
        foer = "Adressens startbetingelser kan ikke bruges:\n"
        efter = "Træningen starter i stedet med de sædvanlige startbetingelser."
        for soeg, linjer in [
                ("tid=10&niveau=3", ["niveau=3: niveau skal være 1, 2 eller 4"]),
                ("sidegrupper=4,14&tid=7",
                 ["sidegrupper=4,14: sidegrupper skal være koder 1..13 adskilt af komma, "
                  "f.eks. 1,2,3,4",
                  "tid=7: tid skal være 5, 10 eller 15 (minutter)"]),
                ("Niveau=2&tid", [
                    "Niveau=2: ukendt parameter (siden kender niveau, stofvalg, sidegrupper, "
                    "tid, formel og opgave, skrevet med små bogstaver)",
                    "tid: tid mangler en værdi: 5, 10 eller 15 (minutter)"]),
                # Neither of two levels is taken.
                ("niveau=2&fbclid=a&niveau=4", [
                    "niveau=2&niveau=4: niveau står mere end én gang i adressen, så ingen af "
                    "værdierne bruges"]),
                # Minutes that were 5, 10 and 15 once their seconds wrapped.
                ("tid=-4611686018427387899",
                 ["tid=-4611686018427387899: tid skal være 5, 10 eller 15 (minutter)"]),
                ("tid=-4611686018427387894",
                 ["tid=-4611686018427387894: tid skal være 5, 10 eller 15 (minutter)"]),
                ("tid=-4611686018427387889",
                 ["tid=-4611686018427387889: tid skal være 5, 10 eller 15 (minutter)"])]:
            with self.subTest(soeg=soeg):
                self.aabn(soeg="?" + soeg)
                self.tik(5)
                self.assertEqual(self.besked(), ("Fejl", foer + "".join(
                    f"• {linje}\n" for linje in linjer) + efter))
                # The seed's first compound under the usual conditions, with
                # the whole time; the page poses it once the box has closed,
                # which may be a moment after the click.
                forventet = ["300", "Mulig score: 35", "Total: 0"]
                try:
                    WebDriverWait(self.driver, 5).until(
                        lambda d: self.status()[1:] == forventet)
                except TimeoutException:
                    pass
                self.assertEqual(self.status()[1:], forventet)
                self.tik(1)
                self.assertEqual(self.tekst("Panel5"), "299")
                self.e("StStartbetingelser1").click()
                self.assertEqual(self.valgt_i_dialogen(), {
                    "niveau": 0, "klasse": 2, "tilstand": 1, "tid": 0,
                    "sidegrupper": [1, 2, 3, 4]})
                self.e("Valg1-Luk").click()

    def spil_to_uloeste(self, bredde=1366, hoejde=768, soeg="", ekstra=""):
        """A training in which two compounds are not solved: 3-iodoctan
        answered wrongly three times, ethan named rightly (28 points), and
        propan answered wrongly once and stopped."""
        self.aabn(bredde, hoejde, soeg=soeg, ekstra=ekstra)
        for svar in ["", "iodoctan", "2-iodoctan"]:
            self.svar(svar)
        self.e("Ny").click()
        self.svar("ethan")
        self.assertEqual(self.tekst("Label6"), "Total: 28")
        self.e("Ny").click()
        self.svar("butan")
        self.e("Stop_Kn").click()

    def uloeste(self):
        """The list's compounds as shown: name and how the task ended."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#FejlForm-uloeste button')].map(b =>
              [b.querySelector('.navn').textContent, b.querySelector('.udfald').textContent]);""")

    def billede_efter_valg(self, soeg="", formel=None):
        """Opens the page, OK in the options dialog with the formula item
        `formel` clicked (None: as shown), and a new compound: the formula
        item the dialog showed and the picture drawn after it."""
        self.aabn(soeg=soeg)
        self.e("StStartbetingelser1").click()
        self.e("fane-tiden").click()
        vist = self.driver.execute_script(
            "return [...document.querySelectorAll('#Formelgruppe input')]"
            ".findIndex(r => r.checked)")
        if formel is not None:
            self.driver.find_element(
                By.CSS_SELECTOR, f"#Formelgruppe input[value='{formel}']").click()
        self.e("Valg1-OK_Knap").click()
        self.assertFalse(self.vis("Valg1"))
        self.e("Ny").click()
        return vist, self.driver.execute_script(
            "return document.getElementById('Grafikfelt').toDataURL()")

    def test_formlen_vaelges_i_dialogen(self):
        # The same seed poses the same compounds, so the pictures differ only
        # by the formula chosen. The dialog shows the formula in force.
        vist, struktur = self.billede_efter_valg()
        self.assertEqual(vist, 0)
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#Formelgruppe legend, #Formelgruppe label')]"
            ".map(e => e.textContent)"),
            ["Stofferne vises som:", "Strukturformel", "Stregformel", "Begge"])
        vist, streg = self.billede_efter_valg(formel=1)
        self.assertEqual(vist, 0)
        self.skaermbillede("valg-stregformel")
        vist, begge = self.billede_efter_valg(formel=2)
        self.assertEqual(len({struktur, streg, begge}), 3)
        # Chosen in the address: the dialog shows it, and the picture is the
        # one the dialog's choice gives.
        vist, fra_adressen = self.billede_efter_valg("?formel=streg")
        self.assertEqual(vist, 1)
        self.assertEqual(fra_adressen, streg)
        # Back to the structural formula through the dialog.
        vist, tilbage = self.billede_efter_valg("?formel=begge", formel=0)
        self.assertEqual(vist, 2)
        self.assertEqual(tilbage, struktur)

    def test_stregformler_i_hver_stoerrelse(self):
        # Pictures to look at: each kind of compound a teacher checks in a
        # skeletal formula, drawn alone and beside the condensed formula.
        stoffer = {
            "alkan": "stofvalg=17&niveau=4",
            "alkyn": "stofvalg=18&niveau=4",
            "ring": "stofvalg=19&niveau=2&sidegrupper=4,5",
            "benzen": "stofvalg=20&niveau=4&sidegrupper=4,5,6",
            "ester": "stofvalg=27&niveau=2",
            "amin": "stofvalg=26&niveau=2",
            "nitro": "stofvalg=20&niveau=2&sidegrupper=12",
        }
        # (viewport, density, touch): a laptop, a tablet, and a phone upright
        # and on its side, each at its own density.
        for (bredde, hoejde), dpr, touch in [((1366, 768), 1, False), ((768, 1024), 2, True),
                                             ((390, 844), 3, True), ((844, 390), 3, True)]:
            for navn, soeg in stoffer.items():
                for formel in ("streg", "begge"):
                    with self.subTest(stof=navn, formel=formel, viewport=(bredde, hoejde)):
                        self.aabn(bredde, hoejde, dpr, soeg=f"?{soeg}&formel={formel}",
                                  beroering=touch)
                        self.skaermbillede(f"stregformel-{navn}-{formel}-{bredde}x{hoejde}")
                        self.assertFalse(self.vis("Besked"))
                        p = self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")
                        self.assertGreater(p["moerk"], 10 * dpr * dpr)

    def test_mine_fejl_og_oev_dem_igen(self):
        self.spil_to_uloeste()
        self.tik(20)  # the countdown stands still after "Stop"
        self.menu("Resultater1", "MineFejl1")
        self.assertTrue(self.vis("FejlForm"))
        # The window's own words are the program's.
        self.assertEqual([self.tekst(i) for i in ("FejlForm-titel", "FejlForm-fejltitel",
                                                  "FejlForm-stoftitel", "FejlForm-vaelg",
                                                  "FejlForm-Oev", "FejlForm-Luk")],
                         ["Mine fejl", "Fejl, du har lavet (flest først):",
                          "Stoffer, du ikke fik navngivet rigtigt:",
                          "Vælg et stof for at se det stort.", "Øv dem igen", "Luk"])
        self.assertEqual(self.e("FejlForm-Oev").get_attribute("title"),
                         "Navngiv stofferne igen, uden point og uden tid")
        self.assertEqual(self.tekst("FejlForm-opgaver"), "Denne træning: 3 opgaver, 1 løst.")
        # Equal counts in the order the hints were first given; the third
        # wrong answer's fault counts too.
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#FejlForm-fejl li')].map(l => l.textContent)"),
            ["1 × Ingen pjat!", "1 × Stavefejl eller manglende nummerering?",
             "1 × Gal nummerering",
             "1 × Stavefejl i stamnavn eller fejl i valg af længste kæde"])
        self.assertEqual(self.uloeste(), [["3-iodoctan", "(tre forkerte svar)"],
                                          ["propan", "(ikke besvaret rigtigt)"]])
        # Each picture holds its formula: lines and letters unlike the silver.
        tegnet = self.driver.execute_script("""
            return [...document.querySelectorAll('#FejlForm-uloeste canvas')].map(c => {
              const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
              let n = 0;
              for (let i = 0; i < d.length; i += 4) if (d[i] < 96) n++;
              return n;
            });""")
        self.assertEqual(len(tegnet), 2)
        self.assertTrue(all(n > 50 for n in tegnet), tegnet)
        # Each wrong answer as typed, with what it describes: the names that
        # describe another compound draw it beside the task's, the
        # difference marked; those that cannot be read show the task's alone.
        self.assertEqual(self.tekst("FejlForm-svartitel"), "Dine forkerte svar, og hvad de betegner:")
        self.assertEqual(self.driver.execute_script("""
            return [...document.querySelectorAll('#FejlForm-forkerte li')].map(l =>
              [l.querySelector('.svar').textContent, l.querySelector('.betegner').textContent]);"""),
            [['Du skrev ""', "Dit navn kan ikke læses fra tegn 1: Der står intet navn"],
             ['Du skrev "iodoctan"',
              "Dit navn kan ikke læses fra tegn 1: Der mangler stedtal: navnet kan betegne "
              "både 1-iodoctan og 2-iodoctan"],
             ['Du skrev "2-iodoctan"',
              "Dit navn betegner et stof med iodatomet på C2; her sidder det på C3"],
             ['Du skrev "butan"',
              "Dit navn har en kæde på 4 C; stoffet har 3 C i den længste kæde"]])
        markeret = self.driver.execute_script("""
            return [...document.querySelectorAll('#FejlForm-forkerte canvas')].map(c => {
              const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
              let n = 0;
              for (let i = 0; i < d.length; i += 4)
                if (Math.abs(d[i] - 255) + Math.abs(d[i + 1] - 150) + Math.abs(d[i + 2] - 150) <= 6) n++;
              return n;
            });""")
        self.assertEqual(markeret[:2], [0, 0], markeret)
        self.assertTrue(all(n > 20 for n in markeret[2:]), markeret)
        self.skaermbillede("mine-fejl-dit-navn")

        # Practise them: the two compounds, without points or time, until
        # each was named rightly once. The seed's shuffle poses 3-iodoctan first.
        self.e("FejlForm-Oev").click()
        self.assertFalse(self.vis("FejlForm"))
        self.assertEqual(self.tekst("Oevelse"), "Øv dem igen: 2 stoffer tilbage")
        self.assertEqual(self.status(), ["Indsæt", "300", "Mulig score: 0", "Total: 28"])
        self.skaermbillede("oev-dem-igen")
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Ros_Ris"), "Ja, lige i plet")
        self.assertEqual(self.tekst("Ledetxt"), NY_OPGAVE)
        self.assertEqual(self.tekst("Oevelse"), "Øv dem igen: 1 stof tilbage")
        self.taster(Keys.ENTER)
        self.tik(5)
        self.assertEqual(self.status(), ["Indsæt", "300", "Mulig score: 0", "Total: 28"])
        # The same check and hints as in a training.
        self.svar("propanol")
        self.assertEqual(self.tekst("Ros_Ris"), "Du anfører ikke den rigtige funktionelle gruppe")
        self.assertEqual(self.tekst("Oevelse"), "Øv dem igen: 1 stof tilbage")
        self.svar("propan")
        self.assertEqual(self.tekst("Ros_Ris"), "Så blev det helt rigtigt")
        self.assertEqual(self.tekst("Ledetxt"), "Du har nu navngivet alle stofferne rigtigt - "
                                                "tryk <RETUR> for at fortsætte træningen")
        self.assertEqual(self.tekst("Oevelse"), "")
        self.assertEqual(self.status(), ["Indsæt", "300", "Mulig score: 0", "Total: 28"])
        self.skaermbillede("oev-dem-igen-slut")

        # Enter: the training goes on with a task for points, and the time runs.
        self.taster(Keys.ENTER)
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.assertEqual(self.tekst("Label4"), "Mulig score: 28")
        self.tik(5)
        self.assertEqual(self.status(), ["Indsæt", "295", "Mulig score: 28", "Total: 28"])
        # The round's tasks and answers are not the training's: the task just
        # posed is its fourth, and the hint of "propanol" is not among the faults.
        self.menu("Resultater1", "MineFejl1")
        self.assertEqual(self.tekst("FejlForm-opgaver"), "Denne træning: 4 opgaver, 1 løst.")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#FejlForm-fejl li")), 4)
        self.taster(Keys.ESCAPE)

    def test_oevelseslinjen_ses_i_hver_stoerrelse(self):
        for bredde, hoejde in [(1366, 768), (768, 1024), (390, 844)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.spil_to_uloeste(bredde, hoejde)
                self.menu("Resultater1", "MineFejl1")
                self.e("FejlForm-Oev").click()
                self.assertEqual(self.tekst("Oevelse"), "Øv dem igen: 2 stoffer tilbage")
                # The line, the answer field and the buttons all on the screen
                # at once, the line on one row, none covering another.
                felter = ["Oevelse", "Edit1", "Ny", "VisTabel", "OK_Kn", "Stop_Kn"]
                kasser = self.driver.execute_script("""
                    return arguments[0].map(id => {
                      const r = document.getElementById(id).getBoundingClientRect();
                      return [r.left, r.top, r.right, r.bottom];
                    });""", felter)
                for navn, (v, o, h, n) in zip(felter, kasser):
                    self.assertTrue(0 <= v and h <= bredde and 0 <= o and n <= hoejde,
                                    (navn, v, o, h, n))
                self.assertLess(kasser[0][3] - kasser[0][1], 30)  # one row of text
                for i in range(len(kasser)):
                    for j in range(i + 1, len(kasser)):
                        a, b = kasser[i], kasser[j]
                        self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3]
                                         and b[1] < a[3], (felter[i], felter[j]))
                self.skaermbillede(f"oevelse-{bredde}x{hoejde}")

    # Put into the page: the largest height, in CSS pixels, of the texts each
    # canvas was drawn with, a formula's labels ({canvas id, or "liste" for
    # those of the list of "Mine fejl": px}).
    ETIKETTER = """
        const ekte = CanvasRenderingContext2D.prototype.fillText;
        window.etiketter = {};
        CanvasRenderingContext2D.prototype.fillText = function (t, ...r) {
          const i = this.canvas.closest('#FejlForm') ? 'liste' : this.canvas.id;
          const px = parseFloat(/([0-9.]+)px/.exec(this.font)[1]) * this.getTransform().a
            / devicePixelRatio;
          if (t.trim()) window.etiketter[i] = Math.max(window.etiketter[i] ?? 0, px);
          return ekte.call(this, t, ...r);
        };"""

    def test_et_stof_vises_stort(self):
        for bredde, hoejde in [(1366, 768), (390, 844)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.spil_to_uloeste(bredde, hoejde, ekstra=self.ETIKETTER)
                self.menu("Resultater1", "MineFejl1")
                knapper = self.driver.find_elements(By.CSS_SELECTOR, "#FejlForm-uloeste button")
                self.skaermbillede(f"mine-fejl-{bredde}x{hoejde}")
                # A click on the second compound: large, under its name.
                knapper[1].click()
                self.assertTrue(self.vis("StofForm"))
                self.assertEqual(self.tekst("StofForm-titel"), "propan")
                self.assertEqual(self.fokus(), "StofForm-Luk")
                self.assertEqual(self.tekst("StofForm-Luk"), "Luk")
                self.e("StofForm-Luk").click()
                self.assertFalse(self.vis("StofForm"))
                self.assertTrue(self.vis("FejlForm"))
                # By the keyboard: Enter on the first compound, Esc back to it.
                knapper[0].send_keys(Keys.ENTER)
                self.assertTrue(self.vis("StofForm"))
                self.assertEqual(self.tekst("StofForm-titel"), "3-iodoctan")
                self.assertEqual(self.e("StofForm-billede").get_attribute("aria-label"),
                                 "Strukturformel for 3-iodoctan")
                stort = self.driver.execute_script(TAEL_PIXLER, "StofForm-billede")
                lille = self.driver.execute_script("""
                    const c = document.querySelector('#FejlForm-uloeste canvas');
                    return {cssBredde: c.getBoundingClientRect().width, hoejde: c.height};""")
                # The formula fills the picture, drawn larger than in the list;
                # the list's labels readable, the large view's half as large
                # again at least, on a phone too.
                self.assertGreater(stort["moerk"], 200)
                self.assertGreater(stort["hoejde"], lille["hoejde"])
                etiketter = self.driver.execute_script("return window.etiketter")
                # Letters of 14 pixels at least, as the main window's formula.
                self.assertGreaterEqual(etiketter["liste"], 14, etiketter)
                self.assertGreaterEqual(etiketter["StofForm-billede"], 1.4 * etiketter["liste"],
                                        etiketter)
                self.assertGreater(stort["cssBredde"], 1.4 * lille["cssBredde"])
                self.skaermbillede(f"mine-fejl-stort-{bredde}x{hoejde}")
                self.taster(Keys.ESCAPE)
                self.assertFalse(self.vis("StofForm"))
                self.assertTrue(self.vis("FejlForm"))
                self.assertEqual(self.driver.execute_script(
                    "return document.activeElement.querySelector('.navn')?.textContent"),
                    "3-iodoctan")
                # Esc once more closes the list too.
                self.taster(Keys.ESCAPE)
                self.assertFalse(self.vis("FejlForm"))
        # The large picture is described by the formula it shows.
        for soeg, beskrivelse in [("?formel=streg", "Stregformel for 3-iodoctan"),
                                  ("?formel=begge",
                                   "Strukturformel og stregformel for 3-iodoctan")]:
            with self.subTest(soeg=soeg):
                self.spil_to_uloeste(soeg=soeg)
                self.menu("Resultater1", "MineFejl1")
                self.driver.find_elements(By.CSS_SELECTOR, "#FejlForm-uloeste button")[0].click()
                self.assertEqual(self.tekst("StofForm-titel"), "3-iodoctan")
                self.assertEqual(self.e("StofForm-billede").get_attribute("aria-label"),
                                 beskrivelse)
                self.skaermbillede(f"mine-fejl-stort-{soeg[8:]}")
                self.taster(Keys.ESCAPE)
                self.taster(Keys.ESCAPE)

    def loesningstrin(self):
        return [self.tekst(i) for i in ("LoesningForm-navn", "LoesningForm-taeller")]

    def test_saadan_findes_navnet(self):
        for bredde, hoejde, beroering in [(1366, 768, False), (390, 844, True),
                                          (844, 390, True)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, beroering=beroering)
                # Offered as "Vis løsning" while the task is open, and as
                # "Sådan findes navnet" after the third wrong answer.
                self.assertTrue(self.vis("VisLoesning_Kn"))
                self.assertEqual(self.tekst("VisLoesning_Kn"), "Vis løsning")
                self.assertFalse(self.vis("Loesning_Kn"))
                for svar in ["", "iodoctan"]:
                    self.svar(svar)
                    self.assertFalse(self.vis("Loesning_Kn"))
                self.svar("2-iodoctan")
                self.assertEqual(self.tekst("Ros_Ris"), "Stoffet er")
                self.assertFalse(self.vis("VisLoesning_Kn"))
                self.assertTrue(self.vis("Loesning_Kn"))
                self.assertEqual(self.tekst("Loesning_Kn"), "Sådan findes navnet")
                self.e("Loesning_Kn").click()
                self.assertTrue(self.vis("LoesningForm"))
                self.assertEqual(self.tekst("LoesningForm-titel"), "Sådan findes navnet")
                navn, taeller = self.loesningstrin()
                self.assertEqual(navn, "3-iodoctan")
                self.assertTrue(taeller.startswith("Trin 1 af "), taeller)
                antal = int(taeller.rsplit(" ", 1)[1])
                self.assertGreaterEqual(antal, 4)
                self.assertIn("Stamkæden", self.tekst("LoesningForm-trintekst"))
                self.assertFalse(self.e("LoesningForm-Forrige").is_enabled())
                self.assertEqual(self.fokus(), "LoesningForm-Naeste")
                billede = self.driver.execute_script(TAEL_PIXLER, "LoesningForm-billede")
                self.skaermbillede(f"loesning-stamkaede-{bredde}x{hoejde}")
                self.assertGreater(billede["moerk"], 100)
                self.assertLessEqual(billede["cssBredde"], bredde)
                if hoejde < 500:
                    # A phone held sideways: the picture is as wide as the
                    # screen allows or keeps most of its height, and the
                    # dialog scrolls to the buttons.
                    self.assertTrue(billede["cssBredde"] >= 0.9 * (bredde - 44)
                                    or billede["cssHoejde"] >= 0.6 * hoejde, billede)
                    rul = self.driver.execute_script(
                        "const d = document.getElementById('LoesningForm');"
                        "return [d.scrollHeight, d.clientHeight, d.scrollTop];")
                    self.assertGreater(rul[0], rul[1], rul)
                    self.assertEqual(rul[2], 0, "it opens at the picture")
                    self.driver.execute_script(
                        "document.getElementById('LoesningForm-Luk').scrollIntoView()")
                    self.skaermbillede(f"loesning-rullet-{bredde}x{hoejde}")
                    self.driver.execute_script(
                        "document.getElementById('LoesningForm').scrollTop = 0")
                # The countdown waits while it is read.
                tid = self.tekst("Panel5")
                self.tik(5)
                self.assertEqual(self.tekst("Panel5"), tid)
                self.e("LoesningForm-Naeste").click()
                self.assertEqual(self.loesningstrin()[1], f"Trin 2 af {antal}")
                self.taster(Keys.ARROW_RIGHT)
                self.assertEqual(self.loesningstrin()[1], f"Trin 3 af {antal}")
                self.skaermbillede(f"loesning-nummerering-{bredde}x{hoejde}")
                self.taster(Keys.END)
                self.assertEqual(self.loesningstrin()[1], f"Trin {antal} af {antal}")
                self.assertEqual(self.tekst("LoesningForm-trintekst"), "3-iodoctan")
                self.assertFalse(self.e("LoesningForm-Naeste").is_enabled())
                self.skaermbillede(f"loesning-navn-{bredde}x{hoejde}")
                self.taster(Keys.PAGE_UP)
                self.assertEqual(self.loesningstrin()[1], f"Trin {antal - 1} af {antal}")
                self.taster(Keys.HOME)
                self.assertEqual(self.loesningstrin()[1], f"Trin 1 af {antal}")
                self.lukket("LoesningForm", lambda: self.taster(Keys.ESCAPE))
                self.assertFalse(self.vis("LoesningForm"))
                self.tik(1)
                self.assertNotEqual(self.tekst("Panel5"), tid)
                # Back in the main window, which is shown afresh.
                self.assertFalse(self.vis("Loesning_Kn"))

                # "Vis løsning" gives the next task up as "Stop" does and
                # opens its solution at once.
                self.e("Ny").click()
                self.assertEqual(self.tekst("Label4"), "Mulig score: 28")
                self.e("VisLoesning_Kn").click()
                self.assertTrue(self.vis("LoesningForm"))
                self.assertEqual(self.loesningstrin()[0], "ethan")
                self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 0"])
                self.assertFalse(self.e("OK_Kn").is_enabled())
                self.assertFalse(self.e("Stop_Kn").is_enabled())
                self.assertEqual(self.tekst("Ros_Ris"), "Stoffet er")
                self.assertEqual(self.tekst("Ledetxt"),
                                 "ethan  -  tryk <RETUR> for at få en ny opgave")
                self.lukket("LoesningForm", self.e("LoesningForm-Luk").click)
                self.assertFalse(self.vis("LoesningForm"))
                self.assertFalse(self.vis("VisLoesning_Kn"))
                # The countdown stood still since, as after "Stop".
                tid = self.tekst("Panel5")
                self.tik(3)
                self.assertEqual(self.tekst("Panel5"), tid)

    def test_saadan_findes_navnet_for_hver_slags_stof_paa_en_telefon(self):
        """Vis løsning on a phone (touch, 390x844) for an alkane whose parent
        chain runs through a drawn branch, a ring with two groups, an ester
        and a benzene compound, on the condensed and the skeletal formula:
        every step colours its atoms on the picture, which fits the screen."""
        farvede = """
const c = document.getElementById('LoesningForm-billede');
const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
let n = 0;
for (let i = 0; i < d.length; i += 4)
  n += Math.max(d[i], d[i + 1], d[i + 2]) - Math.min(d[i], d[i + 1], d[i + 2]) > 60;
return n;
"""
        slags = [
            ("omlagt", 17, lambda navn, trin1: "sidegren" in trin1),
            ("ring", 19, lambda navn, trin1: sum(c.isdigit() for c in navn) >= 2),
            ("ester", 27, lambda navn, trin1: True),
            ("benzen", 20, lambda navn, trin1: True),
        ]
        for formel in ("struktur", "streg"):
            for navn_, stofvalg, passer in slags:
                with self.subTest(formel=formel, stof=navn_):
                    self.aabn(390, 844, beroering=True,
                              soeg=f"?stofvalg={stofvalg}&niveau=4&sidegrupper=1,2,4,5,6"
                                   f"&formel={formel}")
                    for _ in range(60):
                        self.e("VisLoesning_Kn").click()
                        self.assertTrue(self.vis("LoesningForm"))
                        navn = self.loesningstrin()[0]
                        if passer(navn, self.tekst("LoesningForm-trintekst")):
                            break
                        self.lukket("LoesningForm", self.e("LoesningForm-Luk").click)
                        self.e("Ny").click()
                    else:
                        self.fail(f"no {navn_} compound came")
                    antal = int(self.loesningstrin()[1].rsplit(" ", 1)[1])
                    for trin in range(antal):
                        self.assertGreater(self.driver.execute_script(farvede), 50,
                                           f"{navn}, step {trin + 1}")
                        bredde = self.driver.execute_script(
                            "return document.getElementById('LoesningForm-billede')"
                            ".getBoundingClientRect().width")
                        self.assertLessEqual(bredde, 390)
                        if trin in (0, 2, antal - 1):
                            self.skaermbillede(f"loesning-{formel}-{navn_}-trin{trin + 1}-390x844")
                        self.taster(Keys.ARROW_RIGHT)
                    self.lukket("LoesningForm", self.e("LoesningForm-Luk").click)

    def test_dit_navn_betegner(self):
        # The first task is 3-iodoctan. A name that cannot be read says
        # where; one of the right compound written wrongly says how it is
        # written; one of another compound draws it beside the task's, the
        # iodine atom that moved marked on both, the third wrong answer too.
        # The verdict and the hint stay the judge's.
        for bredde, hoejde, beroering in [(1366, 768, False), (390, 844, True),
                                          (844, 390, True)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, beroering=beroering)
                self.assertFalse(self.vis("DitNavn"))
                foer = self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")
                for svar, tekst in [
                        ("3-iod octan",
                         "Dit navn kan ikke læses fra tegn 6: Mellemrum hører ikke hjemme i et navn"),
                        ("6-iodoctan",
                         "Dit navn betegner det rigtige stof, men stedtallene skal være de "
                         "lavest mulige: 3-iodoctan")]:
                    self.svar(svar)
                    self.assertEqual(self.tekst("DitNavn"), tekst)
                    self.assertTrue(self.vis("DitNavn"))
                    self.assertEqual(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt"), foer)
                    self.assertEqual(self.driver.execute_script(TAEL_MARKERINGER, "Grafikfelt"),
                                     {"venstre": 0, "hoejre": 0})
                self.svar("2-iodoctan")
                self.assertEqual(self.tekst("Ros_Ris"), "Stoffet er")
                self.assertEqual(self.tekst("DitNavn"),
                                 "Dit navn betegner et stof med iodatomet på C2; her sidder det på C3")
                self.assertEqual(self.e("Grafikfelt").get_attribute("aria-label"),
                                 "Formlen for opgaven og ved siden af det stof, dit navn betegner")
                mark = self.driver.execute_script(TAEL_MARKERINGER, "Grafikfelt")
                self.assertGreater(mark["venstre"], 20, mark)
                self.assertGreater(mark["hoejre"], 20, mark)
                # No wider than the task's picture alone was (where that is
                # panned at the readable size, so is this), and the
                # sentence, the verdict and the answer field within the screen.
                billede = self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")
                self.assertLessEqual(billede["cssBredde"], max(bredde, foer["cssBredde"]))
                for id_ in ("DitNavn", "Ros_Ris", "Edit1"):
                    boks = self.driver.execute_script(
                        "return document.getElementById(arguments[0]).getBoundingClientRect()"
                        ".toJSON()", id_)
                    self.assertLessEqual(boks["right"], bredde + 1, id_)
                self.skaermbillede(f"dit-navn-{bredde}x{hoejde}")
                # The next task draws its own picture, and the sentence goes.
                self.e("Ny").click()
                self.assertFalse(self.vis("DitNavn"))
                self.assertEqual(self.driver.execute_script(TAEL_MARKERINGER, "Grafikfelt"),
                                 {"venstre": 0, "hoejre": 0})

    def test_saadan_findes_navnet_fra_mine_fejl(self):
        self.spil_to_uloeste()
        self.menu("Resultater1", "MineFejl1")
        self.driver.find_elements(By.CSS_SELECTOR, "#FejlForm-uloeste button")[1].click()
        self.assertEqual(self.tekst("StofForm-titel"), "propan")
        self.assertEqual(self.tekst("StofForm-Loesning"), "Sådan findes navnet")
        self.e("StofForm-Loesning").click()
        self.assertTrue(self.vis("LoesningForm"))
        self.assertEqual(self.loesningstrin()[0], "propan")
        self.taster(Keys.END)
        self.assertEqual(self.tekst("LoesningForm-trintekst"), "propan")
        self.lukket("LoesningForm", lambda: self.taster(Keys.ESCAPE))
        self.assertFalse(self.vis("LoesningForm"))
        self.assertTrue(self.vis("StofForm"))
        self.assertEqual(self.fokus(), "StofForm-Loesning")

    # -- the end of a training and the top-ten list -------------------------

    def afslut_med_navn(self, navn):
        """A right answer, the countdown run out, "Nyt stof": the top-ten
        dialog, where `navn` is entered."""
        self.svar("3-iodoctan")
        self.tik(300)
        self.assertEqual(self.tekst("Panel5"), "0")
        self.e("Ny").click()
        self.assertTrue(self.vis("ScoreForm"))
        self.assertEqual(self.tekst("ScoreForm-Label1"),
                         "Du scorede i alt 35 point ud af 35 mulige. Det svarer til 100.0%")
        self.assertEqual(self.tekst("ScoreForm-Label2"),
                         "Hvis du vil ind på topscorerlisten, så skriv dit navn her:")
        self.assertEqual(self.fokus(), "ScoreForm-Edit1")
        self.taster(navn, Keys.ENTER)

    def slut_traening(self):
        """Ends a training whatever it poses: a task, its time run out, "Nyt
        stof", and the top-ten dialog and "Mine fejl" closed."""
        self.e("Ny").click()
        self.tik(300)
        self.e("Ny").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("ScoreForm"))
        self.e("ScoreForm-Annuller").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("FejlForm"))
        self.e("FejlForm-Luk").click()

    def test_nedtaellingens_slutning_aabner_toptilisten(self):
        self.aabn()
        # A task posed in time can still be answered after the time ran out.
        self.tik(299)
        self.assertEqual(self.tekst("Panel5"), "1")
        self.tik(5)
        self.assertEqual(self.tekst("Panel5"), "0")
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Label6"), "Total: 35")
        self.e("Ny").click()
        self.skaermbillede("topti-navn")
        # Blanks only: asked again.
        self.taster("   ", Keys.ENTER)
        self.assertEqual(self.tekst("ScoreForm-Label2"),
                         'Tryk på "Luk" hvis du ikke vil på topscorerlisten')
        self.assertTrue(self.vis("ScoreForm"))
        # The field takes 25 characters, as the program's does.
        self.med(Keys.CONTROL, "a")
        self.taster("abcdefghijklmnopqrstuvwxyz1234")
        self.assertEqual(self.e("ScoreForm-Edit1").get_attribute("value"),
                         "abcdefghijklmnopqrstuvwxy")
        self.med(Keys.CONTROL, "a")
        self.taster("  Åse Ærø  ", Keys.ENTER)
        # The entry ends the training: a new count from five minutes. Nothing
        # went wrong in it, so "Mine fejl" does not follow.
        self.assertFalse(self.vis("ScoreForm"))
        self.assertFalse(self.vis("FejlForm"))
        self.assertEqual(self.status()[1:], ["300", "Mulig score: 0", "Total: 0"])
        self.assertEqual(self.fokus(), "Ny")

        self.e("VisTabel").click()
        self.assertEqual(self.tekst("ScoreForm-Label1"), "Du har intet scoret.")
        self.assertFalse(self.vis("ScoreForm-Edit1"))
        self.assertEqual(self.liste(), [["Åse Ærø", "35"]] + [["", "0"]] * 9)
        self.assertEqual(self.fokus(), "ScoreForm-Annuller")
        self.skaermbillede("topti-liste")
        self.taster(Keys.ESCAPE)
        self.assertFalse(self.vis("ScoreForm"))

    def test_tiden_er_gaaet_siges_og_vises(self):
        self.aabn()
        self.svar("x")
        linjer = [self.tekst("Ros_Ris"), self.tekst("Ledetxt")]
        self.tik(299)
        self.assertFalse(self.vis("Meddelelse"))
        self.tik(1)
        self.assertTrue(self.vis("Meddelelse"))
        self.assertEqual(self.tekst("Meddelelse"), "Tiden er gået – tryk Nyt stof")
        self.assertEqual(self.tekst("oplaesning"), "Tiden er gået – tryk Nyt stof")
        # The message lines and the status stay as they were, the time a number.
        self.assertEqual([self.tekst("Ros_Ris"), self.tekst("Ledetxt")], linjer)
        self.assertEqual(self.tekst("Panel5"), "0")
        self.e("Ny").click()
        self.assertFalse(self.vis("Meddelelse"))

    def test_naeste_traening_venter_paa_mine_fejl_og_oev_dem_igen_viser_stoffet(self):
        # A training with a compound left unsolved when the time ran out,
        # ended with a name in the top-ten dialog.
        self.aabn()
        self.svar("3-iodoctan")
        self.e("Ny").click()
        self.tik(300)
        self.e("Ny").click()
        self.taster("Ida", Keys.ENTER)
        self.assertFalse(self.vis("ScoreForm"))
        # The place on the list, seen and heard.
        self.assertEqual(self.tekst("Meddelelse"), "Du kom på plads 1 på topscorerlisten")
        self.assertEqual(self.tekst("oplaesning"), "Du kom på plads 1 på topscorerlisten")
        # "Mine fejl" follows, and the next training's time waits while it is read.
        self.assertTrue(self.vis("FejlForm"))
        self.tik(120)
        self.assertEqual(self.tekst("Panel5"), "300")
        self.skaermbillede("mine-fejl-efter-traening")
        # "Øv dem igen": the compound is shown, with the answer field, ready.
        self.e("FejlForm-Oev").click()
        self.assertFalse(self.vis("FejlForm"))
        self.assertEqual(self.tekst("Oevelse"), "Øv dem igen: 1 stof tilbage")
        self.assertGreater(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 10)
        self.assertTrue(self.vis("Edit1"))
        self.assertEqual(self.fokus(), "Edit1")
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.skaermbillede("oev-dem-igen-efter-traening")

        # Closed without practising, the next training runs from the whole time.
        self.aabn()
        self.svar("3-iodoctan")
        self.e("Ny").click()
        self.tik(300)
        self.e("Ny").click()
        self.taster("Bo", Keys.ENTER)
        self.assertTrue(self.vis("FejlForm"))
        self.tik(60)
        self.lukket("FejlForm", lambda: self.e("FejlForm-Luk").click())
        self.assertEqual(self.tekst("Panel5"), "300")
        self.tik(3)
        self.assertEqual(self.tekst("Panel5"), "297")

    def test_genindlaesning_beholder_listen(self):
        self.aabn()
        self.afslut_med_navn("Ida")
        self.aabn(ryd=False)
        self.e("VisTabel").click()
        self.assertEqual(self.liste()[0], ["Ida", "35"])

    # -- the top-ten file -----------------------------------------------------

    def test_gem_scorefil_giver_programmets_bytes(self):
        self.aabn()
        self.afslut_med_navn("Åse Ærø")
        self.menu("Filer1", "GemScorefil1")
        self.assertTrue(self.vis("GemDialog"))
        self.assertEqual(self.e("GemDialog-navn").get_attribute("value"), "hi-score.org")
        self.skaermbillede("gem-scorefil")
        self.taster(Keys.ENTER)
        fil = self.vent_paa_fil("hi-score.org")
        # Row 1 "Åse Ærø" (C5 73 65 20 C6 72 F8 in Windows-1252) with 35
        # points, rows 2 to 11 empty; every byte without meaning zero.
        forventet = bytes([7]) + bytes.fromhex("C5736520C672F8") + bytes(93) + bytes(3) \
            + bytes.fromhex("23000000") + bytes(108 * 10)
        self.assertEqual(fil.read_bytes(), forventet)

    def test_aaben_scorefil_og_gem_den_igen(self):
        self.aabn()
        # All eleven rows, the spare one and negative points included.
        raekker = [("Søren Ærø Bjørnsgård Ålb", 2147483647), ("Bo", 40), ("Cille", 40),
                   ("", 7), ("Dan", 0), ("E", -1), ("F", -2147483648), ("G", 3), ("H", 2),
                   ("I", 1), ("Reserve", 99)]
        indhold = topti_fil(raekker)
        self.upload("Klasse 3B.ORG", indhold)
        self.assertFalse(self.vis("Besked"))
        self.e("VisTabel").click()
        self.assertEqual(self.liste(), [[n, str(p)] for n, p in raekker[:10]])
        self.taster(Keys.ESCAPE)

        # Saved again under the proposed name, lower-cased as opened.
        self.menu("Filer1", "GemScorefil1")
        self.assertEqual(self.e("GemDialog-navn").get_attribute("value"), "klasse 3b.org")
        self.e("GemDialog-gem").click()
        self.assertEqual(self.vent_paa_fil("klasse 3b.org").read_bytes(), indhold)

        # A name without extension gets .org; another extension is refused.
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys("liste.txt", Keys.ENTER)
        self.assertEqual(self.besked(),
                         ("Advarsel", "Du har ændret filtypen - den går ikke. Om igen"))
        self.assertEqual(self.fokus(), "Filer1")
        # Downloads have no folders: a name with one is saved nowhere.
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys("andet/top.org", Keys.ENTER)
        self.assertEqual(self.besked(),
                         ("Advarsel", "Du forsøger at gemme i et ulovligt bibliotek - om igen"))
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys("3g", Keys.ENTER)
        self.assertEqual(self.vent_paa_fil("3g.org").read_bytes(), indhold)

    def test_aaben_scorefil_afviser_alt_eller_intet(self):
        self.aabn()
        gyldig = topti_fil([("Ida", 50)])
        self.upload("top.org", gyldig)
        tilfaelde = [
            ("top.txt", gyldig, ("Advarsel", KUN_ORG)),
            ("billede.png", b"\x89PNG\r\n", ("Advarsel", KUN_ORG)),
            ("a.org.bak", gyldig, ("Advarsel", KUN_ORG)),
            ("kort.org", gyldig[:100],
             ("Fejl", "Filen kort.org kunne ikke indlæses: filen er kun på 100 byte, men en "
                      "top-ti-fil fylder 1188 byte. Intet er indlæst.")),
            ("lang.org", topti_fil([("Bo", 1)] * 2)[:108] + bytes([101]) + gyldig[109:],
             ("Fejl", "Filen lang.org kunne ikke indlæses: række 2 angiver et navn på 101 "
                      "tegn, men højst 100 er muligt. Intet er indlæst.")),
        ]
        for navn, indhold, forventet in tilfaelde:
            with self.subTest(navn):
                self.upload(navn, indhold)
                self.assertEqual(self.besked(), forventet)
                # Nothing was read in.
                self.e("VisTabel").click()
                self.assertEqual(self.liste()[0], ["Ida", "50"])
                self.taster(Keys.ESCAPE)
        # A refused open falls back to the standard name for the next save.
        self.menu("Filer1", "GemScorefil1")
        self.assertEqual(self.e("GemDialog-navn").get_attribute("value"), "hi-score.org")
        self.e("GemDialog-annuller").click()

    def spoergsmaal(self, svar):
        """The open question's title and text, answered by the button `svar`."""
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("Spoerg"))
        titel, tekst = self.tekst("Spoerg-titel"), self.tekst("Spoerg-tekst")
        knap = [k for k in ("Spoerg-ja", "Spoerg-nej") if self.tekst(k) == svar]
        self.assertEqual(len(knap), 1, svar)
        self.e(knap[0]).click()
        self.assertFalse(self.vis("Spoerg"))
        return titel, tekst

    def test_lageradvarslen_aabner_over_mine_fejl(self):
        # A training with a hint ends with a name where the browser keeps
        # nothing: "Mine fejl" is offered, and the warning that the list is
        # not kept opens above it, where it is read first.
        self.aabn(ekstra="Storage.prototype.setItem = function () {"
                         " throw new DOMException('fuldt', 'QuotaExceededError'); };")
        self.svar("2-iodoctan")
        self.svar("3-iodoctan")
        self.tik(300)
        self.e("Ny").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("ScoreForm"))
        self.taster("Anna", Keys.ENTER)
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("Spoerg") and self.vis("FejlForm"))
        self.assertEqual(self.driver.execute_script("""
            const b = document.getElementById('Spoerg').getBoundingClientRect();
            return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2)
              .closest('dialog').id;"""), "Spoerg")
        self.assertEqual(self.spoergsmaal("OK"), ("Advarsel", LAGER_SVIGTER))
        self.assertTrue(self.vis("FejlForm"))

    def test_aaben_scorefil_spoerger_foer_en_liste_med_navne_erstattes(self):
        self.aabn()
        # Into the start list, which has no names: no question.
        self.upload("ida.org", topti_fil([("Ida", 50)]))
        self.assertFalse(self.vis("Spoerg"))
        sporgsmaal = ("Åbn Scorefil", "Listen i bo.org erstatter din top-ti-liste, og navnene på "
                      "den forsvinder fra siden. Vil du gemme din liste først, så vælg Annuller "
                      "og Filer → Gem Scorefil.")
        for svar, forventet in [("Annuller", ["Ida", "50"]), ("Erstat listen", ["Bo", "7"])]:
            with self.subTest(svar):
                self.upload("bo.org", topti_fil([("Bo", 7)]))
                self.assertEqual(self.spoergsmaal(svar), sporgsmaal)
                self.e("VisTabel").click()
                self.assertEqual(self.liste()[0], forventet)
                self.taster(Keys.ESCAPE)
        # A file that cannot be read is refused before anything is asked.
        self.upload("kort.org", b"\x03Ida")
        self.assertEqual(self.besked()[0], "Fejl")

    def test_for_langt_filnavn_faar_en_besked(self):
        self.aabn()
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys("a" * 300, Keys.ENTER)
        self.assertEqual(self.besked(),
                         ("Advarsel", "Navnet er for langt til en fil - højst 150 tegn. Om igen"))
        # The longest allowed name is downloaded.
        navn = "b" * 146 + ".org"
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys(navn, Keys.ENTER)
        self.assertEqual(self.vent_paa_fil(navn).read_bytes(), topti_fil([]))

    def test_toptilisten_i_to_faner(self):
        d = self.driver
        # Two tabs at a training's end, each with the name field open.
        faner = []
        for ryd in (True, False):
            if not ryd:
                d.switch_to.new_window("tab")
            faner.append(d.current_window_handle)
            self.aabn(ryd=ryd)
            self.svar("3-iodoctan")
            self.tik(300)
            self.e("Ny").click()
            self.assertEqual(self.fokus(), "ScoreForm-Edit1")
        try:
            d.switch_to.window(faner[0])
            self.taster("Anna", Keys.ENTER)
            # The other tab follows: its open list shows Anna, and Bent's
            # entry goes in beside hers.
            d.switch_to.window(faner[1])
            WebDriverWait(d, 5).until(lambda d: self.liste()[0] == ["Anna", "35"])
            self.e("ScoreForm-Edit1").send_keys("Bent", Keys.ENTER)
            self.assertFalse(self.vis("ScoreForm"))
            self.e("VisTabel").click()
            self.assertEqual(self.liste()[:3], [["Anna", "35"], ["Bent", "35"], ["", "0"]])
        finally:
            d.close()
            self.testscripter.pop(faner[1], None)
            d.switch_to.window(faner[0])
        self.aabn(ryd=False)
        self.e("VisTabel").click()
        self.assertEqual(self.liste()[:3], [["Anna", "35"], ["Bent", "35"], ["", "0"]])

    def test_lager_der_svigter_siges_een_gang(self):
        for navn, script in [
                ("fuldt", "Storage.prototype.setItem = function () {"
                          " throw new DOMException('fuldt', 'QuotaExceededError'); };"
                          "IDBObjectStore.prototype.add = function () {"
                          " throw new DOMException('fuldt', 'QuotaExceededError'); };"),
                ("afvist", "Object.defineProperty(window, 'localStorage', {get() {"
                           " throw new DOMException('afvist', 'SecurityError'); }});"
                           "Object.defineProperty(window, 'indexedDB', {get() {"
                           " throw new DOMException('afvist', 'SecurityError'); }});")]:
            with self.subTest(navn):
                (self.hentninger / "hi-score.org").unlink(missing_ok=True)
                self.aabn(ekstra=script)
                self.afslut_med_navn("Anna")
                self.assertEqual(self.spoergsmaal("Hent listen"), ("Advarsel", LAGER_SVIGTER))
                self.assertEqual(self.vent_paa_fil("hi-score.org").read_bytes(),
                                 topti_fil([("Anna", 35)]))
                # The ended training's history is told of once, after the list.
                self.assertEqual(self.besked(), ("Advarsel", HISTORIK_SVIGTER))
                # The list lives on in the page, and a second change is not
                # told again.
                self.e("VisTabel").click()
                self.assertEqual(self.liste()[0], ["Anna", "35"])
                self.taster(Keys.ESCAPE)
                self.upload("bo.org", topti_fil([("Bo", 7)]))
                self.spoergsmaal("Erstat listen")
                time.sleep(0.2)
                self.assertFalse(self.vis("Spoerg"))
                self.e("VisTabel").click()
                self.assertEqual(self.liste()[0], ["Bo", "7"])
                self.taster(Keys.ESCAPE)

    # -- "Min udvikling" --------------------------------------------------------

    def historik(self):
        """The history the browser keeps, as the lines of its exchange file
        (none when it keeps no training)."""
        linjer = self.driver.execute_async_script(LAES_HISTORIK)
        return [HOVEDLINJE] + linjer if linjer else []

    def saet_historik(self, tekst, overtages=True, gemt=None, **aabn):
        """Opens the page afresh with `tekst` (JSON Lines) as the history an
        earlier page kept in the browser's local storage, which the page
        takes over into its database (unless `overtages` is false), with
        `gemt`, {key: text}, kept there beside it."""
        d = self.driver
        # Off the page first, so that no tab of it holds the database open.
        d.get(self.adresse + "manifest.webmanifest")
        d.execute_cdp_cmd("Storage.clearDataForOrigin", {
            "origin": self.adresse.rstrip("/"), "storageTypes": "all"})
        d.execute_async_script("""
            const svar = arguments[arguments.length - 1];
            const r = indexedDB.deleteDatabase('vexanomi');
            r.onsuccess = r.onerror = () => svar(0);""")
        d.execute_script("localStorage.setItem('vexanomi-historik', arguments[0])", tekst)
        for noegle, vaerdi in (gemt or {}).items():
            d.execute_script("localStorage.setItem(arguments[0], arguments[1])", noegle, vaerdi)
        self.aabn(ryd=False, **aabn)
        if not overtages:
            return
        # Taken over, and then no longer kept there.
        WebDriverWait(d, 10).until(
            lambda d: d.execute_script("return localStorage.getItem('vexanomi-historik')") is None)

    def vis_fane(self, fane):
        """Brings the tab `fane` to the front, once it has drawn a frame: a
        dialog closed there while it was behind is then told that it closed."""
        self.driver.switch_to.window(fane)
        self.driver.execute_async_script("requestAnimationFrame(arguments[arguments.length - 1])")

    def historik_status(self):
        self.menu("Resultater1", "MinUdvikling1")
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("UdviklingForm"))
        return self.tekst("UdviklingForm-status")

    def indlaes_historik(self, navn, indhold):
        fil = self.oplaegninger / navn
        fil.write_bytes(indhold)
        self.menu("Resultater1", "IndlaesHistorik1")
        self.e("IndlaesHistorik").send_keys(str(fil))
        return self.besked()

    def programmets_historik(self, navn):
        """The two trainings of TO_TRAENINGER kept by `traen --historik` in its
        store and written out as the exchange file `navn`, as the program's
        "Gem min historik…" writes it."""
        lager = self.oplaegninger / (navn + ".lager")
        for endelse in ("", "-wal", "-shm"):
            lager.with_name(lager.name + endelse).unlink(missing_ok=True)
        self.cli("traen", "--seed", "2024", "--historik", str(lager), inddata=TO_TRAENINGER)
        linjer = [HOVEDLINJE]
        for linje in self.cli("historik", str(lager)).splitlines():
            t = json.loads(linje)
            del t["fil"]
            linjer.append(json.dumps(t, ensure_ascii=False, separators=(",", ":")))
        fil = self.oplaegninger / navn
        fil.write_text("\n".join(linjer) + "\n", encoding="utf-8")
        return fil

    def cli(self, *argumenter, inddata=""):
        if not CLI.exists():
            self.skipTest("the native tool is built by scripts/web.sh test")
        k = subprocess.run([str(CLI), *argumenter], input=inddata, capture_output=True,
                           text=True, check=True)
        return k.stdout

    def test_en_traening_der_slutter_ses_i_min_udvikling(self):
        self.aabn()
        # A wrong locant first, then right: 3-iodoctan's 35 points halved to 18.
        self.svar("2-iodoctan")
        self.svar("3-iodoctan")
        self.tik(300)
        self.e("Ny").click()
        self.taster(Keys.ESCAPE)
        # "Mine fejl" follows the top-ten dialog.
        self.e("FejlForm-Luk").click()
        linjer = self.historik()
        self.assertEqual(len(linjer), 2)
        self.assertEqual(linjer[0], HOVEDLINJE)
        post = json.loads(linjer[1])
        self.assertRegex(post["tidspunkt"], TIDSPUNKT)
        self.assertEqual([post[n] for n in ("stofvalg", "niveau", "sidegrupper", "tidsgraense",
                                             "point", "mulige_point", "procent", "afbrudt")],
                         [2, 1, [1, 2, 3, 4], 300, 18, 35, 51.4, False])
        opgave = post["opgaver"][0]
        self.assertEqual([opgave[n] for n in ("navn", "klasse", "forsoeg", "udfald")],
                         ["3-iodoctan", 0, 2, "loest"])
        self.assertEqual([t["tekst"] for t in opgave["tips"]], ["Gal nummerering"])

        # Shown in "Min udvikling", drawn, and still there after a reload.
        self.assertEqual(self.historik_status(), "1 træning")
        pixler = self.driver.execute_script(TAEL_PIXLER, "UdviklingForm-billede")
        self.assertGreater(pixler["moerk"], 500)
        self.e("UdviklingForm-Luk").click()
        self.aabn(ryd=False)
        self.assertEqual(self.historik_status(), "1 træning")

    def test_historikken_flytter_mellem_programmet_og_siden(self):
        programmets = self.programmets_historik("programmets.jsonl")
        self.aabn()
        self.afslut_med_navn("Ida")
        # Imported into the page's own, and the same file again adds nothing.
        self.assertEqual(self.indlaes_historik("programmets.jsonl", programmets.read_bytes()),
                         ("Indlæs historik", "2 træninger er lagt til din historik."))
        self.assertEqual(self.indlaes_historik("programmets.jsonl", programmets.read_bytes()),
                         ("Indlæs historik", "0 træninger er lagt til din historik."))
        # What is not a history, or of a later version, changes nothing.
        for navn, indhold, tekst in [
                ("liste.jsonl", b"navn;point\n", "Intet er indlæst: filen er ikke en historik fra "
                                                 "Vexanomi"),
                ("ny.jsonl", b'{"format":"vexanomi-historik","version":7}\n',
                 "Intet er indlæst: historikken er skrevet af en nyere udgave af Vexanomi "
                 "(version 7), som denne udgave ikke kan læse")]:
            with self.subTest(navn):
                self.assertEqual(self.indlaes_historik(navn, indhold), ("Fejl", tekst))
        self.assertEqual(self.historik_status(), "3 træninger")
        self.e("UdviklingForm-Luk").click()

        # The page's file read by the native tool: the page's training and the
        # program's two, in the order they ended, the program's lines as it
        # wrote them.
        (self.hentninger / "min-historik.jsonl").unlink(missing_ok=True)
        self.menu("Resultater1", "GemHistorik1")
        self.e("GemHistorik-jsonl").click()
        fil = self.vent_paa_fil("min-historik.jsonl")
        laest = [json.loads(l) for l in self.cli("historik", str(fil)).splitlines()]
        self.assertEqual(sorted((t["point"], t["mulige_point"], t["afbrudt"]) for t in laest),
                         [(28, 28, True), (35, 35, False), (56, 72, False)])
        self.assertEqual(sorted(t["tidspunkt"] for t in laest), [t["tidspunkt"] for t in laest])
        programmet = [json.loads(l) for l in self.cli("historik", str(programmets)).splitlines()]
        self.assertEqual([{**t, "fil": ""} for t in laest if t["point"] != 35],
                         [{**t, "fil": ""} for t in programmet])

        # The spreadsheet: a header and one row per training.
        (self.hentninger / "min-historik.csv").unlink(missing_ok=True)
        self.menu("Resultater1", "GemHistorik1")
        self.e("GemHistorik-csv").click()
        regneark = self.vent_paa_fil("min-historik.csv").read_bytes()
        self.assertTrue(regneark.startswith(b"\xef\xbb\xbf"))
        self.assertEqual(len(regneark.decode("utf-8-sig").splitlines()), 4)
        # It holds no tasks to rebuild the trainings from: named for what it
        # is, and nothing changes.
        self.assertEqual(self.indlaes_historik("min-historik.csv", regneark), (
            "Fejl", "Intet er indlæst: filen er det regneark, \"Gem min historik…\" gemmer. "
            "Det har kun én linje pr. træning og ikke dens opgaver, så historikken kan ikke "
            "bygges op af det. Gem og indlæs historikfilen (.jsonl) i stedet"))
        self.assertEqual(len(self.historik()), 4)

    def test_to_faner_der_slutter_traeninger_samtidig_beholder_dem_alle(self):
        d = self.driver
        # Each tab ends 200 trainings through its buttons: a task posed, its
        # time run out, "Nyt stof", the top-ten dialog and "Mine fejl" closed.
        # Both run at once, yielding through message ports, which a tab in
        # the background does not slow down as it does timers.
        slut_200 = """
            const ud = () => new Promise((r) => {
                const k = new MessageChannel(); k.port1.onmessage = r; k.port2.postMessage(0); });
            const $ = (id) => document.getElementById(id);
            window.slutHistorik = (async () => {
                for (let i = 0; i < 200; i++) {
                    $('Ny').click();
                    testUr(300000);
                    $('Ny').click();
                    while (!$('ScoreForm').open) await ud();
                    $('ScoreForm-Annuller').click();
                    while (!$('FejlForm').open) await ud();
                    $('FejlForm-Luk').click();
                    await ud();
                }
                return 'ok';
            })().catch((e) => String(e));"""
        faner = []
        for ryd in (True, False):
            if not ryd:
                d.switch_to.new_window("tab")
            faner.append(d.current_window_handle)
            self.aabn(ryd=ryd)
        try:
            for fane in faner:
                d.switch_to.window(fane)
                d.execute_script(slut_200)
            for fane in faner:
                d.switch_to.window(fane)
                d.set_script_timeout(120)
                self.assertEqual(d.execute_async_script(
                    "window.slutHistorik.then(arguments[arguments.length - 1])"), "ok")
            # Written (the browser commits the last ones a moment later),
            # whichever tab wrote last, and shown in both.
            WebDriverWait(d, 30).until(lambda d: len(self.historik()) >= 1 + 400)
            self.assertEqual(len(self.historik()), 1 + 400)
            for fane in faner:
                self.vis_fane(fane)
                self.assertEqual(self.historik_status(), "400 træninger")
                self.e("UdviklingForm-Luk").click()
            # Deleted in one tab: the 400 its question counts, not the training
            # the other tab ends while the question is open, and not brought
            # back by the other's next training.
            self.menu("Resultater1", "SletHistorik1")
            WebDriverWait(d, 5).until(lambda d: self.vis("Spoerg"))
            self.assertIn(" 400 træninger?", self.tekst("Spoerg-tekst"))
            self.vis_fane(faner[0])
            self.slut_traening()
            self.vis_fane(faner[1])
            self.spoergsmaal("Slet")
            # The page deletes once the question has closed, which the browser
            # tells a tab with its next frame, and a tab in the background
            # draws none: the delete is seen done before the test leaves it.
            WebDriverWait(d, 10).until(lambda d: len(self.historik()) < 1 + 401)
            self.assertEqual(len(self.historik()), 1 + 1)
            self.vis_fane(faner[0])
            self.slut_traening()
            self.assertEqual(self.historik_status(), "2 træninger")
            self.assertEqual(len(self.historik()), 1 + 2)
        finally:
            d.set_script_timeout(30)
            d.switch_to.window(faner[1])
            d.close()
            self.testscripter.pop(faner[1], None)
            d.switch_to.window(faner[0])

    def test_en_lang_historik_indlaeses_og_vokser_paa_en_telefon(self):
        # 1,000 trainings of 15 minutes, some 8 MB: the program's training
        # with its tasks repeated to 45, each with a hint, at 15 minutes.
        kilde = self.programmets_historik("kilde.jsonl")
        skabelon = json.loads(kilde.read_text(encoding="utf-8").splitlines()[1])
        opgave = skabelon["opgaver"][1]
        linjer = [HOVEDLINJE]
        for i in range(1000):
            t = dict(skabelon, tidsgraense=900, opgaver=[opgave] * 45,
                     tidspunkt=f"20{20 + i // 336:02d}-{1 + i // 28 % 12:02d}-{1 + i % 28:02d}"
                               "T10:00:00+01:00",
                     point=16 * 45, mulige_point=32 * 45, procent=50.0)
            linjer.append(json.dumps(t, ensure_ascii=False, separators=(",", ":")))
        # A line cut off, and a line of the student's own that the page
        # cannot read, kept as it is.
        linjer.insert(500, linjer[500][:100])
        tekst = "\n".join(linjer) + "\n"
        self.assertGreater(len(tekst.encode()), 7_500_000)
        self.saet_historik(HOVEDLINJE + "\n" + '{"tidspunkt":"2019-01-01T10:00:00+01:00"}\n',
                           bredde=390, hoejde=844, beroering=True)
        self.assertEqual(self.historik_status(), "0 træninger (1 beskadiget linje er sprunget over)")
        self.e("UdviklingForm-Luk").click()
        fil = self.oplaegninger / "lang.jsonl"
        fil.write_text(tekst, encoding="utf-8")
        self.menu("Resultater1", "IndlaesHistorik1")
        self.e("IndlaesHistorik").send_keys(str(fil))
        WebDriverWait(self.driver, 60).until(lambda d: self.vis("Besked"))
        self.assertEqual(self.besked(), (
            "Indlæs historik", "1000 træninger er lagt til din historik. 1 beskadiget linje i "
            "filen er sprunget over: linje 501 (linjen er ikke gyldig JSON)."))
        linjer_nu = self.historik()
        self.assertEqual(len(linjer_nu), 1 + 1001)
        self.assertEqual(linjer_nu[1], '{"tidspunkt":"2019-01-01T10:00:00+01:00"}')
        # A training ended on top of it is kept, and "Min udvikling" opens.
        self.slut_traening()
        self.assertEqual(self.historik_status(),
                         "1001 træninger (1 beskadiget linje er sprunget over)")
        self.assertEqual(len(self.historik()), 1 + 1002)
        self.skaermbillede("min-udvikling-390x844-1001")
        self.e("UdviklingForm-Luk").click()

    def test_slet_min_historik_spoerger_foerst(self):
        self.aabn()
        self.afslut_med_navn("Ida")
        self.menu("Resultater1", "SletHistorik1")
        titel, _ = self.spoergsmaal("Annuller")
        self.assertEqual(titel, "Slet min historik")
        self.assertEqual(len(self.historik()), 2)
        self.menu("Resultater1", "SletHistorik1")
        self.spoergsmaal("Slet")
        self.assertEqual(self.historik(), [])
        self.assertEqual(self.historik_status(), "0 træninger")

    def test_en_fremmed_tekst_i_den_gamle_historiks_sted_overtages_ikke(self):
        # A note where an earlier page kept the history: none of it becomes
        # the student's trainings. She is told once what was found, and it is
        # moved aside under a key of its own when she agrees (beside one
        # moved there before), or left where it is; a new history begins.
        noter = "Husk lektier\nKemi tirsdag: estere\n"
        laes = "return localStorage.getItem(arguments[0])"
        for svar, gemt, flyttet in [
                ("Flyt og begynd en ny historik", {"vexanomi-historik.fremmed": "gammel"},
                 "vexanomi-historik.fremmed-2"),
                ("Lad være", {}, None)]:
            with self.subTest(svar):
                self.saet_historik(noter, overtages=False, gemt=gemt)
                til = flyttet or "vexanomi-historik.fremmed"
                WebDriverWait(self.driver, 5).until(lambda d: self.vis("Vaelg"))
                self.skaermbillede("fremmed-gammel-historik")
                self.assertEqual(self.valg(svar), (
                    "Min historik",
                    "Din tidligere historik kunne ikke overtages: teksten »vexanomi-historik« i "
                    "browserens lager er ikke en historik fra Vexanomi.\nSkal det flyttes til "
                    f"»{til}«, så en ny historik kan begynde? Intet bliver slettet.",
                    ["Flyt og begynd en ny historik", "Lad være"]))
                d = self.driver
                if flyttet:
                    WebDriverWait(d, 5).until(lambda d: d.execute_script(laes, flyttet) == noter)
                    self.assertIsNone(d.execute_script(laes, "vexanomi-historik"))
                    self.assertEqual(d.execute_script(laes, "vexanomi-historik.fremmed"), "gammel")
                else:
                    self.assertEqual(d.execute_script(laes, "vexanomi-historik"), noter)
                    self.assertIsNone(d.execute_script(laes, "vexanomi-historik.fremmed"))
                # Nothing of it is counted as hers, nor offered to be deleted.
                self.assertEqual(self.historik(), [])
                self.menu("Resultater1", "SletHistorik1")
                self.assertEqual(self.besked(), ("Min historik", "Du har ingen historik endnu."))
                # The next start asks no more, and a training is kept.
                self.aabn(ryd=False)
                self.afslut_med_navn("Ida")
                WebDriverWait(d, 5).until(lambda d: len(self.historik()) == 2)
                self.assertFalse(self.vis("Vaelg"))
                self.assertEqual(self.historik_status(), "1 træning")

    def test_min_udvikling_i_hver_stoerrelse(self):
        # A prepared history: the program's two trainings, repeated with
        # points that climb, at every level.
        kilde = self.programmets_historik("kilde.jsonl")
        skabelon = json.loads(kilde.read_text(encoding="utf-8").splitlines()[1])
        def historik(antal):
            linjer = [HOVEDLINJE]
            for i in range(antal):
                t = dict(skabelon, niveau=[1, 2, 4][i // 20 % 3],
                         tidspunkt=f"2026-{1 + i // 28:02d}-{1 + i % 28:02d}T10:00:00+01:00",
                         point=min(72, 20 + i + (i * 7) % 13))
                t["procent"] = round(t["point"] * 100 / 72, 1)
                linjer.append(json.dumps(t, ensure_ascii=False, separators=(",", ":")))
            return "\n".join(linjer) + "\n"
        for bredde, hoejde, beroering in [(1366, 768, False), (390, 844, True)]:
            for antal in (1, 5, 60):
                with self.subTest(bredde=bredde, antal=antal):
                    self.saet_historik(historik(antal), bredde=bredde, hoejde=hoejde,
                                       beroering=beroering)
                    forventet = "1 træning" if antal == 1 else f"{antal} træninger"
                    self.assertEqual(self.historik_status(), forventet)
                    # The plots fit the dialog, which fits the screen.
                    maal = self.driver.execute_script("""
                        const d = document.getElementById('UdviklingForm');
                        const c = document.getElementById('UdviklingForm-billede');
                        return [d.getBoundingClientRect().right, c.getBoundingClientRect().right,
                                d.scrollWidth - d.clientWidth];""")
                    self.assertLessEqual(maal[0], bredde)
                    self.assertLessEqual(maal[1], maal[0])
                    self.assertEqual(maal[2], 0)
                    self.skaermbillede(f"min-udvikling-{bredde}x{hoejde}-{antal}")
                    self.e("UdviklingForm-Luk").click()

    def test_min_udvikling_viser_alle_klasser(self):
        # One training with a task in each of the eleven classes, each a
        # compound the generator poses for the class alone.
        def opgave(k):
            stof = json.loads(self.cli("generate", "--stofvalg", str(17 + k), "--count", "1",
                                       "--seed", "1"))["named"]
            return {"navn": "pentan", "klasse": k, "stof": stof,
                    "tips": [], "forsoeg": 1, "udfald": "loest"}
        traening = {"tidspunkt": "2026-12-14T10:00:00+01:00", "stofvalg": 17, "niveau": 1,
                    "sidegrupper": [1, 2, 3, 4], "tidsgraense": 300, "point": 60,
                    "mulige_point": 200, "procent": 30.0, "afbrudt": False,
                    "opgaver": [opgave(k) for k in range(11)]}
        # The texts drawn on the plots' canvas, and where.
        optag = """
            const ekte = CanvasRenderingContext2D.prototype.fillText;
            window.udviklingstekster = [];
            CanvasRenderingContext2D.prototype.fillText = function (t, x, y, ...r) {
              if (this.canvas.id === 'UdviklingForm-billede')
                window.udviklingstekster.push([t, this.getTransform().transformPoint({x, y}).y]);
              return ekte.call(this, t, x, y, ...r);
            };"""
        for bredde, hoejde, beroering in [(1366, 768, False), (390, 844, True), (800, 600, False)]:
            with self.subTest(bredde=bredde):
                self.saet_historik(HOVEDLINJE + "\n" + json.dumps(traening) + "\n", bredde=bredde,
                                   hoejde=hoejde, beroering=beroering, ekstra=optag)
                self.driver.execute_script("window.udviklingstekster = []")
                self.assertEqual(self.historik_status(), "1 træning")
                # Opened at the top, every class's label on the canvas.
                maal = self.driver.execute_script("""
                    const d = document.getElementById('UdviklingForm');
                    const c = document.getElementById('UdviklingForm-billede');
                    return {top: d.scrollTop, hoejde: c.height,
                            klasser: window.udviklingstekster.filter(([t]) => t.endsWith('(1 opgave)'))};""")
                self.assertEqual(maal["top"], 0)
                self.assertEqual(self.driver.execute_script(
                    "const d = document.getElementById('UdviklingForm');"
                    "return d.scrollWidth - d.clientWidth"), 0)
                self.skaermbillede(f"min-udvikling-alle-klasser-{bredde}x{hoejde}")
                klasser = [t for t, _ in maal["klasser"]]
                self.assertEqual(len(klasser), 11, klasser)
                self.assertEqual(klasser[-1], "Estere (1 opgave)")
                self.assertTrue(all(y < maal["hoejde"] for _, y in maal["klasser"]))
                # Scrolled to the end, the last bar is in view.
                self.driver.execute_script("""
                    const d = document.getElementById('UdviklingForm');
                    d.scrollTop = d.scrollHeight;""")
                self.skaermbillede(f"min-udvikling-alle-klasser-{bredde}x{hoejde}-bund")
                self.e("UdviklingForm-Luk").click()

    def test_min_udvikling_viser_de_to_maader_og_de_forkerte_svar(self):
        # Two trainings of both ways, as a page that poses drawing tasks keeps
        # them: alkanes named (a chain too long, a methyl missing) and drawn
        # (a chain too long).
        stof = json.loads(self.cli("generate", "--stofvalg", "17", "--count", "1",
                                   "--seed", "1"))["named"]
        def opgave(tegn, forskelle):
            o = {"navn": "pentan", "klasse": 0, "stof": stof,
                 "tips": [{"kode": 0, "tekst": "Kæden er for lang", "forskel": f}
                          for f in forskelle],
                 "forsoeg": len(forskelle) + 1, "udfald": "loest"}
            if tegn:
                o["opgave"] = "tegn"
            return o
        linjer = [HOVEDLINJE]
        for dag in (14, 15):
            linjer.append(json.dumps({
                "tidspunkt": f"2026-12-{dag}T10:00:00+01:00", "stofvalg": 2, "niveau": 1,
                "sidegrupper": [1, 2, 3, 4], "tidsgraense": 300, "point": 30,
                "mulige_point": 60, "procent": 50.0, "afbrudt": False,
                "opgaver": [opgave(False, ["kaede_for_lang", "sidegruppe_mangler"]),
                            opgave(True, ["kaede_for_lang"]), opgave(False, [])]},
                ensure_ascii=False))
        # The texts drawn on the plots' canvas.
        optag = """
            const ekte = CanvasRenderingContext2D.prototype.fillText;
            window.udviklingstekster = [];
            CanvasRenderingContext2D.prototype.fillText = function (t, ...r) {
              if (this.canvas.id === 'UdviklingForm-billede') window.udviklingstekster.push(t);
              return ekte.call(this, t, ...r);
            };"""
        self.saet_historik("\n".join(linjer) + "\n", bredde=390, hoejde=844, beroering=True,
                           ekstra=optag)
        self.driver.execute_script("window.udviklingstekster = []")
        self.assertEqual(self.historik_status(), "2 træninger")
        tekster = self.driver.execute_script("return window.udviklingstekster")
        self.assertIn("Rigtigt første gang pr. stofklasse og opgave", tekster)
        self.assertIn("Alkaner, navngivet (4 opgaver)", tekster)
        self.assertIn("Alkaner, tegnet (2 opgaver)", tekster)
        self.assertIn("Hvad dine forkerte svar betegnede", tekster)
        # The sentences, wrapped to the phone's width, word for word.
        samlet = " ".join(tekster)
        for saetning in ("Dine forkerte navne betegnede oftest en kæde med for mange C "
                         "(2 af 4 gange)",
                         "Dine forkerte tegninger viste oftest en kæde med for mange C "
                         "(2 af 2 gange)"):
            self.assertIn(saetning, samlet)
        self.assertIn("Kæden for lang, tegnet", tekster)
        # The drawing tasks' bars in their own colour.
        groen = self.driver.execute_script("""
            const c = document.getElementById('UdviklingForm-billede');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4)
              if (d[i] === 0 && d[i + 1] === 130 && d[i + 2] === 110) n++;
            return n;""")
        self.assertGreater(groen, 100)
        self.skaermbillede("min-udvikling-to-maader-390x844")
        self.driver.execute_script("""
            const d = document.getElementById('UdviklingForm');
            d.scrollTop = d.scrollHeight;""")
        self.skaermbillede("min-udvikling-to-maader-390x844-bund")
        self.e("UdviklingForm-Luk").click()

    def svag_historik(self):
        """A history in which ketones with brom on C-2 went wrong three times
        and alkanes went right, put in the browser's storage and the page
        loaded again."""
        def opgave(keton):
            # The ketone's oxygen on C-3, brom on C-2.
            pladser = ("00001000ff00" if keton else "000000000000") + "0" * 52
            return {"navn": "2-brompentan-3-on" if keton else "pentan", "klasse": 6 if keton else 0,
                    "stof": {"Stoftype": 6 if keton else 0, "Binding": 0, "GruppeNr": 3 if keton else 0,
                             "Kaedelaengde": 5, "AntalTilladte": 4, "AntalSidegrupper": 1 if keton else 0,
                             "Startforlaengelse": -1, "Slutforlaengelse": -1, "Pladser": pladser},
                    "tips": [], "forsoeg": 3 if keton else 1,
                    "udfald": "tre_forkerte" if keton else "loest"}
        traening = {"tidspunkt": "2026-12-14T10:00:00+01:00", "stofvalg": 2, "niveau": 1,
                    "sidegrupper": [1, 2, 3, 4], "tidsgraense": 300, "point": 60,
                    "mulige_point": 200, "procent": 30.0, "afbrudt": False,
                    "opgaver": [opgave(i < 3) for i in range(6)]}
        self.saet_historik(HOVEDLINJE + "\n" + json.dumps(traening) + "\n")

    def valg(self, svar, naeste=False):
        """The open choice's title, text and buttons, answered by the button
        `svar`; `naeste`: another choice follows in the same box."""
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("Vaelg"))
        knapper = self.driver.execute_script(
            "return [...document.querySelectorAll('#Vaelg-knapper button')].map(k => k.textContent)")
        titel, tekst = self.tekst("Vaelg-titel"), self.tekst("Vaelg-tekst")
        if svar is None:
            self.lukket("Vaelg", lambda: self.taster(Keys.ESCAPE))
        else:
            self.lukket("Vaelg", self.e(f"Vaelg-{knapper.index(svar)}").click)
        if not naeste:
            self.assertFalse(self.vis("Vaelg"))
        return titel, tekst, knapper

    def lukket(self, dialog, handling):
        """Does `handling`, which closes the dialog `dialog`, and waits until
        the page has acted on it: that comes with the dialog's close event, a
        task after the click, and a listener added after the page's own
        runs after it."""
        self.driver.execute_script(
            "window.testLukket = false; document.getElementById(arguments[0]).addEventListener("
            "'close', () => { window.testLukket = true; }, {once: true});", dialog)
        handling()
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script("return window.testLukket"))

    def test_oev_mine_svage_sider_med_eller_uden_point(self):
        self.aabn()
        # Too short a history says so.
        self.menu("Resultater1", "OevSvageSider1")
        self.assertEqual(self.besked(), (
            "Øv mine svage sider", "Din historik har endnu for få besvarede opgaver til at vise "
            "dine svage sider. Træn lidt mere først."))

        self.svag_historik()
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Label6"), "Total: 35")
        # The page poses drawing tasks too, so the way to practise is asked
        # first; drawing, the weak spots are practised by drawing them.
        self.menu("Resultater1", "OevSvageSider1")
        self.assertEqual(self.valg("Tegn stoffet", naeste=True), (
            "Øv mine svage sider", "Hvordan vil du øve dine svage sider: ved at navngive formler "
            "eller ved at tegne stoffer ud fra deres navne?",
            ["Navngiv formlen", "Tegn stoffet", "Annuller"]))
        self.assertEqual(self.valg(None)[1], "Du øver: Ketoner (0 % rigtigt første gang) med "
                         "Brom. Du får navnet og tegner stoffet.\nNiveauet er som før. En træning "
                         "med point begynder forfra med din tid; en øvelse uden point stiller 10 "
                         "stoffer uden tid, og din træning venter imens.")
        # Esc is Annuller: nothing changes.
        self.menu("Resultater1", "OevSvageSider1")
        self.valg("Navngiv formlen", naeste=True)
        titel, tekst, knapper = self.valg(None)
        self.assertEqual(titel, "Øv mine svage sider")
        self.assertEqual(tekst, "Du øver: Ketoner (0 % rigtigt første gang) med Brom.\n"
                                "Niveauet er som før. En træning med point begynder forfra med "
                                "din tid; en øvelse uden point stiller 10 stoffer uden tid, og "
                                "din træning venter imens.")
        self.assertEqual(knapper, ["Træning med point", "Øvelse uden point", "Annuller"])
        self.assertEqual(self.tekst("Oevelse"), "")

        # Without points: the round's first compound stands, the time waits.
        self.e("Ny").click()
        self.menu("Resultater1", "OevSvageSider1")
        self.valg("Navngiv formlen", naeste=True)
        self.valg("Øvelse uden point")
        # The answer is taken once the history has been read again.
        WebDriverWait(self.driver, 5).until(lambda d: self.tekst("Oevelse"))
        self.assertEqual(self.tekst("Oevelse"), "Svage sider: 10 stoffer tilbage")
        self.assertEqual(self.tekst("Meddelelse"), "Du øver: Ketoner med Brom")
        self.assertTrue(self.vis("Edit1"))
        self.assertEqual(self.fokus(), "Edit1")
        tid = self.tekst("Panel5")
        self.tik(5)
        self.assertEqual(self.tekst("Panel5"), tid)
        for forkert in ("a", "b", "c"):
            self.svar(forkert)
        self.assertEqual(self.tekst("Ros_Ris"), "Stoffet er")
        self.assertRegex(self.tekst("Ledetxt"), r"on  -  tryk <RETUR> for at få en ny opgave$")
        self.assertEqual(self.tekst("Label6"), "Total: 35")
        self.e("Ny").click()
        self.e("Stop_Kn").click()
        self.assertEqual(self.tekst("Oevelse"), "")
        self.assertFalse(self.vis("Meddelelse"))
        self.assertEqual(self.tekst("Ledetxt"),
                         "Øvelsen er afbrudt - tryk <RETUR> for at fortsætte træningen")

        # With points: a new training on ketones with brom, the one cut short
        # kept in the history.
        self.menu("Resultater1", "OevSvageSider1")
        self.valg("Navngiv formlen", naeste=True)
        self.valg("Træning med point")
        WebDriverWait(self.driver, 5).until(lambda d: self.tekst("Label6") == "Total: 0")
        self.assertEqual(self.tekst("Panel5"), "300")
        linjer = self.historik()
        self.assertEqual(len(linjer), 3)
        self.assertEqual([json.loads(linjer[2])[n] for n in ("point", "afbrudt")], [35, True])
        self.e("Ny").click()
        for forkert in ("a", "b", "c"):
            self.svar(forkert)
        self.assertRegex(self.tekst("Ledetxt"), r"on  -  tryk <RETUR> for at få en ny opgave$")

    def test_uret_venter_i_min_udvikling_og_svage_sider(self):
        self.aabn()
        self.svag_historik()
        self.tik(3)
        self.assertEqual(self.tekst("Panel5"), "297")
        # Ten seconds of reading the plots, thirteen of the question: no time.
        self.menu("Resultater1", "MinUdvikling1")
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("UdviklingForm"))
        self.tik(10)
        self.assertEqual(self.tekst("Panel5"), "297")
        self.e("UdviklingForm-Luk").click()
        self.assertEqual(self.tik_til_uret_gaar("297"), "296")
        self.menu("Resultater1", "OevSvageSider1")
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("Vaelg"))
        self.tik(13)
        self.valg("Annuller")
        self.assertEqual(self.tekst("Panel5"), "296")
        self.assertEqual(self.tik_til_uret_gaar("296"), "295")

    def test_mine_fejl_efter_en_traening_afbrudt_med_et_navn(self):
        self.aabn()
        # A hint, then right: 18 points, and a name with time left.
        self.svar("2-iodoctan")
        self.svar("3-iodoctan")
        self.tik(20)
        self.e("VisTabel").click()
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("ScoreForm"))
        self.e("ScoreForm-Edit1").send_keys("Ida" + Keys.ENTER)
        WebDriverWait(self.driver, 5).until(lambda d: self.vis("FejlForm"))
        self.assertFalse(self.vis("ScoreForm"))
        self.assertEqual(self.tekst("Meddelelse"), "Du kom på plads 1 på topscorerlisten")
        # The new training waits while it is read.
        self.tik(5)
        self.assertEqual(self.tekst("Panel5"), "300")
        self.e("FejlForm-Luk").click()
        self.assertEqual(self.tik_til_uret_gaar("300"), "299")

    def tik_til_uret_gaar(self, staar):
        """Ticks until the clock leaves `staar` (a dialog's close event, which
        lets it go on, comes a moment after the click): where it then stands."""
        WebDriverWait(self.driver, 5).until(
            lambda d: (self.tik(1), self.tekst("Panel5") != staar)[1])
        return self.tekst("Panel5")

    def test_min_udvikling_udskrives_paa_en_side_for_sig(self):
        # The texts drawn on the printout's canvas, in order.
        optag = """
            const ekte = CanvasRenderingContext2D.prototype.fillText;
            window.udskrifttekster = [];
            CanvasRenderingContext2D.prototype.fillText = function (t, ...r) {
              if (this.canvas.id === 'UdviklingUdskrift-billede') window.udskrifttekster.push(t);
              return ekte.call(this, t, ...r);
            };"""
        self.aabn(ekstra=optag)
        self.svag_historik()
        self.aabn(ryd=False, ekstra=optag)
        self.historik_status()
        d = self.driver
        d.execute_script("window.udskrevet = 0; window.print = () => { window.udskrevet++; };")
        self.e("UdviklingForm-Udskriv").click()
        self.assertEqual(d.execute_script("return window.udskrevet"), 1)
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            maal = d.execute_script("""
                const c = document.getElementById('UdviklingUdskrift-billede');
                return {hoved: document.getElementById('GrundForm').checkVisibility(),
                        topti: document.getElementById('udskrift').checkVisibility(),
                        grafer: c.checkVisibility(), cssBredde: c.getBoundingClientRect().width,
                        cssHoejde: c.getBoundingClientRect().height};""")
            self.skaermbillede("min-udvikling-udskrift")
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual([maal["hoved"], maal["topti"], maal["grafer"]], [False, False, True])
        # 190 mm at 300 dots an inch, a little shorter than the page inside
        # its margins (190 x 277 mm): 190 x 270 mm.
        pixler = d.execute_script(TAEL_PIXLER, "UdviklingUdskrift-billede")
        self.assertEqual([pixler["bredde"], pixler["hoejde"]], [2244, 3189])
        self.assertGreater(pixler["moerk"], 20000)
        self.assertAlmostEqual(maal["cssHoejde"] / maal["cssBredde"], 1.421, delta=0.01)
        # Printed on A4: one page, titled and dated.
        pdf = base64.b64decode(d.execute_cdp_cmd("Page.printToPDF", {
            "paperWidth": 210 / 25.4, "paperHeight": 297 / 25.4, "marginTop": 0,
            "marginBottom": 0, "marginLeft": 0, "marginRight": 0,
            "preferCSSPageSize": True})["data"])
        self.assertEqual(len(re.findall(rb"/Type\s*/Page[^s]", pdf)), 1)
        tekster = d.execute_script("return window.udskrifttekster")
        self.assertEqual(tekster[0], "Min udvikling")
        self.assertRegex(tekster[1], r"^\d{1,2}\. [a-z]+ \d{4}$")

        # After the printout the browser's own printing prints the top-ten
        # list again.
        d.execute_script("window.dispatchEvent(new Event('afterprint'))")
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            synlig = d.execute_script("""
                return [document.getElementById('udskrift').checkVisibility(),
                        document.getElementById('UdviklingUdskrift').checkVisibility()];""")
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertEqual(synlig, [True, False])

    def test_lange_filnavne_bedoemmes_hele(self):
        # The file in use is kept by its first hundred characters only; a
        # longer name is still judged, and downloaded, by the whole of it.
        self.aabn()
        indhold = topti_fil([("Ida", 50)])
        self.upload("klasse-" + "3b" * 60 + ".org", indhold)
        self.assertFalse(self.vis("Besked"))
        self.e("VisTabel").click()
        self.assertEqual(self.liste()[0], ["Ida", "50"])
        self.taster(Keys.ESCAPE)
        navn = "top-" + "x" * 110 + ".org"
        self.menu("Filer1", "GemScorefil1")
        self.e("GemDialog-navn").clear()
        self.e("GemDialog-navn").send_keys(navn, Keys.ENTER)
        self.assertEqual(self.vent_paa_fil(navn).read_bytes(), indhold)

    def test_udskriften_er_lagt_ud_som_programmets(self):
        # What is drawn for the printout, off the page: the page's white, then
        # each text's box (its top left, width and height) and the text itself.
        optag = """
            window.udskriftskald = [];
            for (const navn of ['fillRect', 'fillText']) {
              const ekte = OffscreenCanvasRenderingContext2D.prototype[navn];
              OffscreenCanvasRenderingContext2D.prototype[navn] = function (...a) {
                window.udskriftskald.push([navn, this.font, this.getTransform().a, ...a]);
                return ekte.apply(this, a);
              };
            }"""
        self.aabn(ekstra=optag)
        self.upload("top.org", topti_fil([("Åse Ærø", 35), ("Bo Bojesen-Kristiansen", 1234)]))
        d = self.driver
        d.execute_script("window.udskrevet = 0; window.print = () => { window.udskrevet++; };")
        self.menu("Filer1", "PrintTopsoreliste1")
        WebDriverWait(d, 5).until(lambda d: d.execute_script("return window.udskrevet") == 1)
        kald = d.execute_script("return window.udskriftskald")
        self.assertEqual(kald[0][0], "fillRect")  # the paper, white
        tekster = []  # (text, x, y, width, height, font, pixels a dot)
        for boks, tekst in zip(kald[1::2], kald[2::2]):
            self.assertEqual([boks[0], tekst[0]], ["fillRect", "fillText"])
            tekster.append((tekst[3], *boks[3:7], tekst[1], tekst[2]))
        # In dots of a 300-dpi page, drawn at two pixels a dot, all in bold
        # Arial (Liberation Sans) of 14 points: an em of 58 dots.
        self.assertEqual({(t[5], t[6]) for t in tekster}, {('bold 58px "Liberation Sans"', 2)})
        self.assertEqual(tekster[0][:3], ("De bedstes score er:", 100, 100))
        hoejde = tekster[0][4]
        self.assertTrue(60 <= hoejde <= 70, hoejde)  # ascent and descent of the em
        # Rows 1 and 2 have a name and points, the others their points only.
        navne, point = [tekster[1], tekster[3]], [tekster[2], tekster[4]] + tekster[5:]
        self.assertEqual([n[0] for n in navne], ["Åse Ærø", "Bo Bojesen-Kristiansen"])
        self.assertEqual([p[0] for p in point], ["        35", "      1234"] + ["         0"] * 8)
        bredest = max(n[3] for n in navne)
        for i, p in enumerate(point, start=1):
            # Row i at 200 + i x (the text's height + 20), the points ending
            # 600 dots right of the widest name, the names at 100.
            self.assertEqual(p[2], 200 + i * (hoejde + 20), i)
            self.assertEqual(p[1] + p[3], bredest + 600, i)
            if i <= 2:
                self.assertEqual(navne[i - 1][1:3], (100, p[2]), i)

        # The canvas is the list's page: the widest text and the lowest row
        # with a margin of 100 dots beyond them, from the paper's corner at
        # its size in inches, alone on the printout.
        side = (max(bredest + 600, 100 + tekster[0][3]) + 100,
                200 + 10 * (hoejde + 20) + hoejde + 100)
        d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            maal = d.execute_script("""
                const c = document.getElementById('udskrift-billede');
                const r = c.getBoundingClientRect();
                return {hoved: document.getElementById('GrundForm').checkVisibility(),
                        kasse: [r.left, r.top, r.width, r.height]};""")
            # The printout's canvas holds a picture handed over to it; its
            # pixels are read from a copy.
            pixler = d.execute_script("""
                const c = document.getElementById('udskrift-billede');
                const k = document.createElement('canvas');
                k.width = c.width;
                k.height = c.height;
                const g = k.getContext('2d');
                g.drawImage(c, 0, 0);
                const d = g.getImageData(0, 0, k.width, k.height).data;
                let moerk = 0;
                for (let i = 0; i < d.length; i += 4) moerk += d[i] < 96;
                return {bredde: k.width, hoejde: k.height, moerk};""")
            self.skaermbillede("udskrift")
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertFalse(maal["hoved"])
        self.assertEqual([pixler["bredde"], pixler["hoejde"]], [2 * side[0], 2 * side[1]])
        dot = 96 / 300  # CSS pixels per dot
        for faktisk, ventet in zip(maal["kasse"], (0, 0, side[0] * dot, side[1] * dot)):
            self.assertAlmostEqual(faktisk, ventet, delta=0.5)
        self.assertGreater(pixler["moerk"], 20000)
        pdf = base64.b64decode(d.execute_cdp_cmd("Page.printToPDF", {
            "paperWidth": 210 / 25.4, "paperHeight": 297 / 25.4, "marginTop": 0,
            "marginBottom": 0, "marginLeft": 0, "marginRight": 0,
            "preferCSSPageSize": True})["data"])
        self.assertEqual(len(re.findall(rb"/Type\s*/Page[^s]", pdf)), 1)
        # On the paper at its size: one picture of 600 pixels an inch.
        with tempfile.TemporaryDirectory() as mappe:
            fil = pathlib.Path(mappe) / "udskrift.pdf"
            fil.write_bytes(pdf)
            billeder = subprocess.run(["pdfimages", "-list", str(fil)], capture_output=True,
                                      text=True, check=True, timeout=30).stdout.splitlines()[2:]
        self.assertEqual([b.split()[3:5] + b.split()[12:14] for b in billeder],
                         [[str(2 * side[0]), str(2 * side[1]), "600", "600"]])

        # Its memory is let go of after the printout, and the browser's own
        # printing (Ctrl+P) draws the list afresh.
        bredde = "return document.getElementById('udskrift-billede').width"
        d.execute_script("window.dispatchEvent(new Event('afterprint'))")
        self.assertEqual(d.execute_script(bredde), 0)
        d.execute_script("window.dispatchEvent(new Event('beforeprint'))")
        self.assertEqual(d.execute_script(bredde), 2 * side[0])

    # -- windows and activation ---------------------------------------------

    def test_et_vindue_foran_rydder_hovedvinduet(self):
        self.aabn()
        self.e("Edit1").send_keys("3-io")
        self.menu("Hjlp1", "mulige_sidegrupper")
        self.assertTrue(self.vis("hjlpForm1"))
        p = self.driver.execute_script(TAEL_PIXLER, "grafik1")
        self.assertGreater(p["moerk"], 200)  # Br, Cl, I and CH3 with their bonds
        self.skaermbillede("sidegrupper")
        self.driver.find_element(By.CSS_SELECTOR, "#hjlpForm1 .luk").click()
        # Back: the picture blank, the answer field hidden and empty, the task open.
        p = self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")
        self.assertEqual(p["moerk"], 0)
        self.assertFalse(self.vis("Edit1"))
        self.assertEqual(self.e("Edit1").get_attribute("value"), "")
        self.assertEqual(self.tekst("Label4"), "Mulig score: 35")
        self.assertEqual(self.tekst("Ledetxt"), "")
        self.assertTrue(self.e("OK_Kn").is_enabled())
        self.assertEqual(self.fokus(), "Ny")
        # The notice line says why the window is blank; "Nyt stof" takes it away.
        self.assertTrue(self.vis("Meddelelse"))
        self.assertEqual(self.tekst("Meddelelse"),
                         "Formlen blev skjult, da du skiftede vindue – tryk Nyt stof")

        # A message box is no such window: the task shown stays.
        self.e("Ny").click()
        self.assertFalse(self.vis("Meddelelse"))
        self.upload("x.txt", b"")
        self.besked()
        self.assertTrue(self.vis("Edit1"))
        self.assertNotEqual(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 0)

        for menu, punkt, dialog, skaermbillede in [
                ("Hjlp1", "Mulige_funk_grupper", "HjlpForm2", "funktionelle-grupper"),
                ("Hjlp1", "OmVEXANOMI", "AboutBox", "om"),
                ("Resultater1", "MineFejl1", "FejlForm", "mine-fejl-tom")]:
            self.e("Ny").click()
            self.e("Edit1").send_keys("3-io")
            self.menu(menu, punkt)
            self.assertTrue(self.vis(dialog))
            self.skaermbillede(skaermbillede)
            self.taster(Keys.ESCAPE)
            self.assertFalse(self.vis(dialog))
            # Back from another of the page's own windows: cleared as above.
            self.assertFalse(self.vis("Edit1"), dialog)
            self.assertEqual(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 0)

    def test_toptilisten_ved_siden_af_hovedvinduet(self):
        self.aabn()
        self.afslut_med_navn("Ida")
        self.e("Ny").click()
        self.svar("x")
        self.e("VisTabel").click()
        # "Vis top10" stops the task as "Stop" does.
        self.assertEqual(self.tekst("Label4"), "Mulig score: 0")
        self.assertFalse(self.e("OK_Kn").is_enabled())
        self.assertTrue(self.vis("ScoreForm"))
        self.assertEqual(self.tekst("ScoreForm-Label2"), "Du er ikke på topscorerlisten")
        # The main window can be used while the list is open, and becoming
        # active it is shown afresh.
        self.e("Ny").click()
        self.assertTrue(self.vis("ScoreForm"))
        self.assertTrue(self.vis("Edit1"))
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        # Back in the list, the result is worked out anew.
        self.e("ScoreForm-Label1").click()
        self.assertTrue(self.tekst("ScoreForm-Label1").startswith(
            "Du scorede i alt 0 point ud af "))
        self.e("ScoreForm-Annuller").click()
        self.assertFalse(self.vis("ScoreForm"))
        self.assertEqual(self.fokus(), "Ny")

    def test_hjaelpen_aabner_programmets_sider_ved_emnet(self):
        self.aabn()
        d = self.driver
        hoved = d.current_window_handle
        for klik, side, titel in [
                (lambda: self.menu("Hjlp1", "Programmet1"), "programmet.html",
                 "Om brug af programmet"),
                (lambda: (self.e("StStartbetingelser1").click(), self.e("fane-tiden").click(),
                          self.e("Valg1-Hlp_Kn").click()), "tiden.html", "Tiden")]:
            with self.subTest(side):
                klik()
                WebDriverWait(d, 5).until(lambda d: len(d.window_handles) == 2)
                d.switch_to.window([h for h in d.window_handles if h != hoved][0])
                WebDriverWait(d, 5).until(lambda d: d.current_url.endswith("hjaelp/" + side))
                self.assertEqual(d.find_element(By.TAG_NAME, "h1").text, titel)
                d.close()
                d.switch_to.window(hoved)
        # The options dialog stays open behind the help.
        self.assertTrue(self.vis("Valg1"))

    # -- the keyboard alone ---------------------------------------------------

    def test_hele_forloebet_med_tastaturet(self):
        self.aabn()
        self.assertEqual(self.fokus(), "Edit1")
        self.taster("2-iodoctan", Keys.ENTER)
        self.assertEqual(self.tekst("Ros_Ris"), "Gal nummerering")
        self.med(Keys.CONTROL, "a")
        self.taster("3-iodoctan", Keys.ENTER)
        self.assertEqual(self.tekst("Label6"), "Total: 18")
        self.assertEqual(self.fokus(), "Ny")
        # Enter on "Nyt stof": the next task; Esc stops it.
        self.taster(Keys.ENTER)
        self.assertEqual(self.fokus(), "Edit1")
        self.assertEqual(self.tekst("Ledetxt"), PROMPT)
        self.taster(Keys.ESCAPE)
        self.assertEqual(self.tekst("Label4"), "Mulig score: 0")
        self.assertEqual(self.fokus(), "Ny")

        # The options: back to the menu bar past Hjælp and Resultater, the last
        # tab, ten minutes, Enter.
        self.med(Keys.SHIFT, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.fokus(), "StStartbetingelser1")
        self.taster(Keys.ENTER)
        self.assertTrue(self.vis("Valg1"))
        self.assertEqual(self.fokus(), "fane-niveau")
        self.taster(Keys.END)
        self.assertEqual(self.fokus(), "fane-tiden")
        self.taster(Keys.TAB, Keys.ARROW_DOWN, Keys.ENTER)
        self.assertFalse(self.vis("Valg1"))
        self.assertEqual(self.status()[1:], ["600", "Mulig score: 0", "Total: 0"])
        self.assertEqual(self.fokus(), "Ny")

        # Ctrl+F (find) and Ctrl+S (save) are the browser's: the page opens
        # no overview on them and leaves them to the browser.
        self.driver.execute_script("""
            window.ctrlTaster = [];
            window.addEventListener('keydown', (e) => {
              if (e.ctrlKey && e.key !== 'Control') ctrlTaster.push([e.key, e.defaultPrevented]);
            });""")
        self.med(Keys.CONTROL, "f")
        self.med(Keys.CONTROL, "s")
        self.assertFalse(self.vis("HjlpForm2"))
        self.assertFalse(self.vis("hjlpForm1"))
        self.assertEqual(self.driver.execute_script("return ctrlTaster"),
                         [["f", False], ["s", False]])
        self.assertEqual(self.fokus(), "Ny")

        # A menu by arrows: "Filer", down to "Gem Scorefil", Esc back.
        self.med(Keys.SHIFT, Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.fokus(), "Filer1")
        self.taster(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(self.fokus(), "GemScorefil1")
        self.taster(Keys.ESCAPE)
        self.assertEqual(self.fokus(), "Filer1")
        self.assertFalse(self.vis("Filer1-punkter"))

        # A task, the time run out, the entry in the list: all by keys.
        self.taster(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB, Keys.ENTER)
        self.assertEqual(self.fokus(), "Edit1")
        self.tik(600)
        self.taster(Keys.ESCAPE, Keys.ENTER)
        self.assertTrue(self.vis("ScoreForm"))
        self.assertEqual(self.fokus(), "ScoreForm-Annuller")
        self.assertFalse(self.vis("FejlForm"))
        self.taster(Keys.ENTER)
        self.assertFalse(self.vis("ScoreForm"))
        # The task left open when the time ran out was not solved: "Mine
        # fejl" follows the top-ten dialog, about the training just ended.
        self.assertTrue(self.vis("FejlForm"))
        self.assertEqual(self.tekst("FejlForm-opgaver"), "Forrige træning: 1 opgave, 0 løst.")
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#FejlForm-uloeste .navn')]"
            ".map((e) => e.textContent)"), ["pent-2-yn"])
        self.taster(Keys.ESCAPE)
        self.assertFalse(self.vis("FejlForm"))
        self.assertEqual(self.tekst("Panel5"), "600")
        self.assertEqual(self.fokus(), "Ny")

    def tab_raekke(self, n, baglaens=False):
        """Where the focus goes at each of n presses of Tab (Shift+Tab)."""
        steder = []
        for _ in range(n):
            if baglaens:
                self.med(Keys.SHIFT, Keys.TAB)
            else:
                self.taster(Keys.TAB)
            steder.append(self.fokus())
        return steder

    def test_fokus_bliver_i_den_aabne_dialog(self):
        self.aabn()
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('h1').length"), 1)
        # No dialog open: Tab goes on from the main window round to the menu bar.
        self.assertIn("Filer1", self.tab_raekke(12))
        self.e("Edit1").click()

        # The top-ten dialog at a training's end, the focus in the name field.
        self.svar("3-iodoctan")
        self.tik(300)
        self.e("Ny").click()
        self.assertEqual(self.fokus(), "ScoreForm-Edit1")
        self.assertEqual(self.tab_raekke(4), ["ScoreForm-OK_Knap", "ScoreForm-Annuller",
                                              "ScoreForm-Hlp", "ScoreForm-Edit1"])
        self.assertEqual(self.tab_raekke(2, baglaens=True), ["ScoreForm-Hlp",
                                                             "ScoreForm-Annuller"])
        # A click on the dialog's text leaves the focus nowhere: Tab goes
        # into the dialog, not into the main window.
        self.e("ScoreForm-Label1").click()
        self.driver.execute_script("document.activeElement.blur()")
        self.assertEqual(self.tab_raekke(1), ["ScoreForm-OK_Knap"])
        self.taster(Keys.ESCAPE)

        # A modal dialog: round its tabs and buttons.
        self.e("StStartbetingelser1").click()
        self.assertEqual(self.fokus(), "fane-niveau")
        raekke = self.tab_raekke(8)
        self.assertEqual(raekke[raekke.index("Valg1-OK_Knap"):][:4],
                         ["Valg1-OK_Knap", "Valg1-Luk", "Valg1-Hlp_Kn", "fane-niveau"])
        self.taster(Keys.ESCAPE)

    # -- accessibility, offline, installing -----------------------------------

    def test_alt_er_navngivet_og_kontrasten_holder(self):
        self.aabn()
        self.e("StStartbetingelser1").click()
        self.e("fane-stoftype").click()
        # Every control of the page and its dialogs has a name for screen
        # readers, and every shown text passes WCAG AA (4.5:1; disabled
        # controls are exempt).
        resultat = self.driver.execute_script(NAVNE_OG_KONTRAST)
        self.assertEqual(resultat, {"navnloese": [], "svage": []})
        self.skaermbillede("valg-kontrast")

    # -- "Tegn stoffet": the builder ------------------------------------------

    def byggesvar(self):
        """What the builder said last, as read out (a repeat marked by a
        no-break space, which is not said)."""
        return self.tekst("Byggesvar").rstrip("\u00a0")

    def tryk(self, x, y):
        """A finger's tap at (x, y) of the viewport."""
        for art, punkter in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": art, "touchPoints": punkter})

    def tryk_paa(self, id_):
        v, o, h, n = self.kasse(id_)
        self.tryk((v + h) / 2, (o + n) / 2)

    def palet(self, etiket):
        """The palette's button of that label."""
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#Palet button')]
              .find(b => b.textContent === arguments[0]);""", etiket)

    def tryk_paa_palet(self, etiket):
        knap = self.palet(etiket)
        self.assertTrue(knap.is_enabled(), etiket)
        r = self.driver.execute_script(
            "return arguments[0].getBoundingClientRect().toJSON()", knap)
        self.tryk(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def find_ved_tryk(self, markeret):
        """Taps across the visible part of the builder's picture, closer than
        a finger's reach apart, until the selection read out is `markeret`
        ("C3 markeret"); the point, or None."""
        v, o, h, n = self.kasse("byggefelt")
        for y in range(int(o) + 6, int(min(n, self.driver.execute_script(
                "return innerHeight"))), 28):
            for x in range(int(v) + 6, int(h), 28):
                self.tryk(x, y)
                if self.byggesvar() == markeret:
                    return (x, y)
        return None

    def tryk_paa_atom(self, markeret):
        punkt = self.find_ved_tryk(markeret)
        self.assertIsNotNone(punkt, markeret)
        return punkt

    def begynd(self, antal, start="Start_0", tast=False):
        """A new start of `antal` carbons, from the count shown, by taps."""
        self.tryk_paa(start)
        for _ in range(abs(antal - int(self.tekst("Antal")))):
            self.tryk_paa("Antal_Plus" if antal > int(self.tekst("Antal")) else "Antal_Minus")
        self.tryk_paa("Begynd_Kn")

    def test_tegn_stoffet_med_fingeren_paa_en_telefon(self):
        # 3-iodoctan to be drawn, on a phone upright: a chain one carbon too
        # short first.
        self.aabn(390, 844, 3, soeg="?opgave=tegn", beroering=True)
        self.assertEqual(self.tekst("Tegneopgave"), "Tegn stoffet: 3-iodoctan")
        self.assertEqual(self.tekst("Ledetxt"),
                         "Byg stoffet - tryk <RETUR> for at teste tegningen")
        self.assertFalse(self.vis("billedfelt"))
        self.assertFalse(self.vis("Edit1"))
        self.assertEqual(self.tekst("Begynd_Kn"), "Begynd")
        # Nothing to put a group on yet: the palette waits for a selection.
        self.assertEqual(self.tekst("Palet-titel"), "Klik på et carbonatom eller en binding")
        self.assertFalse(self.palet("I").is_enabled())
        self.begynd(7)
        self.assertEqual(self.byggesvar(), "Kæde med 7 carbonatomer")
        self.assertEqual(self.tekst("Begynd_Kn"), "Begynd forfra")
        self.tryk_paa_atom("C3 markeret")
        self.assertEqual(self.tekst("Palet-titel"), "På det markerede atom:")
        self.tryk_paa_palet("I")
        self.assertEqual(self.byggesvar(), "Iodatom sat på C3")
        # A carbon with no room left: refused at once, and the molecule stays.
        self.tryk_paa_palet("Methyl")
        self.assertEqual(self.byggesvar(), "Methylgruppe sat på C3")
        self.tryk_paa_palet("Methyl")
        self.assertEqual(self.byggesvar(), "C3 har ikke plads til en methylgruppe: et carbonatom "
                         "har fire bindinger")
        self.assertIn("afvist", self.e("Byggesvar").get_attribute("class"))
        self.tryk_paa("Fortryd_Kn")
        self.assertEqual(self.byggesvar(), "Fortrudt")
        self.assertNotIn("afvist", self.e("Byggesvar").get_attribute("class"))

        # Judged: the difference and the name of what was drawn; half the points.
        self.tryk_paa("Tjek_Kn")
        self.assertEqual(self.tekst("Ros_Ris"),
                         "Kæden er for kort: navnet har 8 C i den længste kæde")
        self.assertEqual(self.tekst("Ledetxt"), "Det, du har tegnet, hedder 3-iodheptan")
        self.assertEqual(self.tekst("Label4"), "Mulig score: 18")
        self.assertEqual(self.tekst("oplaesning"), "Kæden er for kort: navnet har 8 C i den "
                         "længste kæde Det, du har tegnet, hedder 3-iodheptan")

        # Begun again with 8, the iodine removed from a wrong carbon (the
        # carbon it hung on is selected then) and put on C3: right at the
        # second try.
        self.begynd(8)
        self.tryk_paa_atom("C2 markeret")
        self.tryk_paa_palet("I")
        self.tryk_paa_atom("Iodatom markeret")
        self.tryk_paa_palet("Fjern")
        self.assertEqual(self.byggesvar(), "Fjernet: iodatom på C2")
        self.assertEqual(self.tekst("Palet-titel"), "På det markerede atom:")
        self.tryk_paa_atom("C3 markeret")
        self.tryk_paa_palet("I")
        self.tryk_paa("Tjek_Kn")
        self.assertEqual(self.tekst("Ros_Ris"), "Så lykkedes det")
        self.assertEqual(self.tekst("Ledetxt"), NY_OPGAVE)
        self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 18"])
        # The drawing stays, and no longer changes.
        self.assertTrue(self.vis("Bygger"))
        self.assertFalse(self.e("Tjek_Kn").is_enabled())
        self.assertFalse(self.e("Begynd_Kn").is_enabled())

        # "Mine fejl" has the hint, as for a name.
        self.menu("Resultater1", "MineFejl1")
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#FejlForm-fejl li')].map(l => l.textContent)"),
            ["1 × Kæden er for kort: navnet har 8 C i den længste kæde"])
        self.e("FejlForm-Luk").click()

    def pil_til(self, markeret):
        """Arrow keys, one way and then the other, until the selection read
        out is `markeret`."""
        for pil in (Keys.ARROW_LEFT, Keys.ARROW_RIGHT):
            for _ in range(12):
                if self.byggesvar() == markeret:
                    return
                self.taster(pil)
        self.assertEqual(self.byggesvar(), markeret)

    def test_tegn_stoffet_med_tastaturet(self):
        self.aabn(soeg="?opgave=tegn")
        # The start's first choice has the focus; the count is set by its
        # buttons, and "Begynd" starts and hands the focus to the picture.
        self.assertEqual(self.fokus(), "Start_0")
        self.assertEqual(self.tab_raekke(2), ["Antal_Minus", "Antal_Plus"])
        self.taster(Keys.ENTER, Keys.ENTER, Keys.TAB)
        self.assertEqual(self.tekst("Antal"), "8")
        self.assertEqual(self.fokus(), "Begynd_Kn")
        self.taster(Keys.ENTER)
        self.assertEqual(self.byggesvar(), "Kæde med 8 carbonatomer")
        self.assertEqual(self.fokus(), "Byggefelt")
        # Arrows go from atom to atom along the chain, C1 first; Shift with an
        # arrow to the bond that way; a key chooses from the palette.
        self.taster(Keys.ARROW_RIGHT)
        self.assertEqual(self.byggesvar(), "C1 markeret")
        self.taster(Keys.ARROW_RIGHT)
        self.assertEqual(self.byggesvar(), "C2 markeret")
        self.med(Keys.SHIFT, Keys.ARROW_RIGHT)
        self.assertEqual(self.byggesvar(), "Binding mellem C2 og C3 markeret")
        self.taster("2")
        self.assertEqual(self.byggesvar(), "Dobbeltbinding mellem C2 og C3")
        self.med(Keys.CONTROL, "z")
        self.assertEqual(self.byggesvar(), "Fortrudt")
        # A key that means nothing for a bond is left to the page.
        self.taster("m")
        self.assertEqual(self.byggesvar(), "Fortrudt")
        self.taster(Keys.ARROW_RIGHT, "i")
        self.assertEqual(self.byggesvar(), "Iodatom sat på C3")
        # The picture may turn as the molecule becomes a compound the program
        # knows: the arrows then go the way the picture shows.
        self.pil_til("C2 markeret")
        self.taster("i")
        self.assertEqual(self.byggesvar(), "Iodatom sat på C2")
        # Delete on a carbon of the start is refused with the reason.
        self.taster(Keys.DELETE)
        self.assertEqual(self.byggesvar(),
                         "Kædens og ringens carbonatomer kan ikke fjernes: begynd forfra")
        self.taster(Keys.ENTER)
        self.assertEqual(self.tekst("Ros_Ris"), "Der er et iodatom for meget")
        self.assertEqual(self.tekst("Ledetxt"), "Det, du har tegnet, hedder 2,3-diiodoctan")
        self.assertEqual(self.fokus(), "Byggefelt")
        self.assertEqual(self.tekst("Label4"), "Mulig score: 18")
        self.med(Keys.CONTROL, "z")
        self.taster(Keys.ENTER)
        self.assertEqual(self.tekst("Ros_Ris"), "Så lykkedes det")
        self.assertEqual(self.status()[2:], ["Mulig score: 0", "Total: 18"])
        self.assertEqual(self.fokus(), "Ny")
        # Esc stops a drawing task as it stops a naming task.
        self.taster(Keys.ENTER)
        self.assertEqual(self.fokus(), "Start_0")
        self.taster(Keys.ESCAPE)
        self.assertEqual(self.tekst("Label4"), "Mulig score: 0")
        self.assertFalse(self.e("Begynd_Kn").is_enabled())

    def test_skiftevis_en_hel_traening(self):
        self.aabn(soeg="?opgave=skiftevis", beroering=True)
        # The name first, then the drawing, in turn.
        self.assertTrue(self.vis("Edit1"))
        self.assertFalse(self.vis("Bygger"))
        self.svar("3-iodoctan")
        self.assertEqual(self.tekst("Label6"), "Total: 35")
        self.e("Ny").click()
        self.assertTrue(self.vis("Bygger"))
        self.assertFalse(self.vis("Edit1"))
        self.assertEqual(self.tekst("Opgavenavn"), "1-chlor-3-methylcyclooctan")
        # Worth what the compound is worth as a name to be found.
        self.assertEqual(self.tekst("Label4"), "Mulig score: 40")
        self.begynd(8, start="Start_1")
        self.assertEqual(self.byggesvar(), "Ring med 8 carbonatomer")
        self.tryk_paa_atom("C1 markeret")
        self.tryk_paa_palet("Cl")
        self.tryk_paa_atom("C3 markeret")
        self.tryk_paa_palet("Methyl")
        self.tryk_paa("Tjek_Kn")
        self.assertEqual(self.tekst("Label6"), "Total: 75")
        self.e("Ny").click()
        self.assertTrue(self.vis("Edit1"))
        self.assertFalse(self.vis("Bygger"))
        for _ in range(3):
            self.svar("x")
        uloest = [self.tekst("Ledetxt").split("  -  ")[0]]
        self.e("Ny").click()
        uloest.append(self.tekst("Opgavenavn"))
        # Three wrong drawings: the points are lost and the compound is shown
        # as a formula in the builder's place, its solution offered.
        self.begynd(1)
        for _ in range(3):
            self.tryk_paa("Tjek_Kn")
        self.assertEqual(self.tekst("Ros_Ris"), "Stoffet ser sådan ud")
        self.assertEqual(self.tekst("Ledetxt"),
                         f"{uloest[1]}  -  tryk <RETUR> for at få en ny opgave")
        self.assertFalse(self.vis("Bygger"))
        self.assertTrue(self.vis("Grafikfelt"))
        self.assertGreater(self.driver.execute_script(TAEL_PIXLER, "Grafikfelt")["moerk"], 50)
        self.assertTrue(self.vis("Loesning_Kn"))
        # The time runs out; the training ends in the top-ten list, and "Mine
        # fejl" has both compounds not solved.
        self.tik(300)
        self.e("Ny").click()
        self.assertTrue(self.vis("ScoreForm"))
        self.assertEqual(self.tekst("ScoreForm-Label1"),
                         "Du scorede i alt 75 point ud af 131 mulige. Det svarer til  57.3%")
        self.taster("Ida", Keys.ENTER)
        self.assertTrue(self.vis("FejlForm"))
        self.assertEqual([n for n, _ in self.uloeste()], uloest)
        self.e("FejlForm-Luk").click()
        self.e("VisTabel").click()
        self.assertEqual(self.liste()[0], ["Ida", "75"])
        self.taster(Keys.ESCAPE)

    def test_opgaven_vaelges_i_dialogen(self):
        self.aabn(soeg="?opgave=skiftevis")
        self.e("StStartbetingelser1").click()
        self.e("fane-tiden").click()
        self.assertEqual(self.driver.execute_script(
            "return [...document.querySelectorAll('#Opgavegruppe legend, #Opgavegruppe label')]"
            ".map(e => e.textContent)"),
            ["Opgaven er:", "Navngiv formlen", "Tegn stoffet", "Skiftevis"])
        self.assertTrue(self.e("Opgavegruppe").find_element(
            By.CSS_SELECTOR, "input[value='2']").is_selected())
        self.e("Opgavegruppe").find_element(By.CSS_SELECTOR, "input[value='1']").click()
        self.e("Valg1-OK_Knap").click()
        self.e("Ny").click()
        self.assertTrue(self.vis("Bygger"))
        self.assertFalse(self.vis("billedfelt"))
        self.e("StStartbetingelser1").click()
        self.e("fane-tiden").click()
        self.e("Opgavegruppe").find_element(By.CSS_SELECTOR, "input[value='0']").click()
        self.e("Valg1-OK_Knap").click()
        self.e("Ny").click()
        self.assertFalse(self.vis("Bygger"))
        self.assertTrue(self.vis("Edit1"))
        # A wrong value in the address is refused in its words.
        self.aabn(soeg="?opgave=begge")
        self.assertEqual(self.besked()[1].split("\n")[1],
                         "• opgave=begge: opgave skal være navn, tegn eller skiftevis")

    def test_byggerens_maal_paa_telefonen(self):
        # Upright and on its side: every target of the builder a finger's
        # size, and the longest chain's every carbon reached by a tap, the
        # picture panning where the phone is too narrow for it.
        for bredde, hoejde in [(390, 844), (844, 390)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, 3, soeg="?opgave=tegn", beroering=True)
                self.begynd(12)
                self.tryk_paa_atom("C1 markeret")
                smaa = self.driver.execute_script("""
                    return [...document.querySelectorAll('#Bygger button')]
                      .filter(e => e.checkVisibility())
                      .map(e => [e.id || e.textContent, e.getBoundingClientRect()])
                      .filter(([, r]) => r.width < 44 || r.height < 44)
                      .map(([n, r]) => [n, Math.round(r.width), Math.round(r.height)]);""")
                self.assertEqual(smaa, [])
                # The picture and the verdict's lines in view; nothing of the
                # page scrolls sideways.
                for id_ in ("byggefelt", "Ros_Ris", "Ledetxt"):
                    v, o, h, n = self.kasse(id_)
                    self.assertTrue(o >= 0 and n <= hoejde, (id_, o, n))
                self.assertEqual(self.driver.execute_script(
                    "return document.documentElement.scrollWidth - innerWidth"), 0)
                felt = self.e("byggefelt")
                fundet = set()
                for _ in range(3):
                    for nr in range(1, 13):
                        if nr not in fundet and self.find_ved_tryk(f"C{nr} markeret"):
                            fundet.add(nr)
                    self.driver.execute_script(
                        "arguments[0].scrollBy(arguments[0].clientWidth - 60, 0)", felt)
                self.assertEqual(fundet, set(range(1, 13)))
                if bredde == 390:
                    self.assertGreater(self.driver.execute_script(
                        "return arguments[0].scrollWidth - arguments[0].clientWidth", felt), 0)
                self.skaermbillede(f"bygger-12-{bredde}x{hoejde}")

    def test_byggeren_i_hver_stoerrelse(self):
        # Empty, half built and judged, at each size: for the eye, and with
        # the picture, the palette and the verdict in view.
        for bredde, hoejde, beroering in [(1366, 768, False), (768, 1024, True),
                                          (390, 844, True), (844, 390, True)]:
            with self.subTest(viewport=(bredde, hoejde)):
                self.aabn(bredde, hoejde, 2, soeg="?opgave=tegn", beroering=beroering)
                navn = f"bygger-{bredde}x{hoejde}"
                self.skaermbillede(f"{navn}-tom")
                self.begynd(7)
                self.tryk_paa_atom("C3 markeret")
                self.tryk_paa_palet("I")
                self.skaermbillede(f"{navn}-halvt")
                self.tryk_paa("Tjek_Kn")
                self.assertEqual(self.tekst("Ros_Ris"),
                                 "Kæden er for kort: navnet har 8 C i den længste kæde")
                for id_ in ("byggefelt", "Palet", "Tjek_Kn", "Ros_Ris", "Ledetxt"):
                    v, o, h, n = self.kasse(id_)
                    self.assertTrue(o >= 0 and n <= hoejde and h <= bredde, (id_, o, n, h))
                self.skaermbillede(f"{navn}-bedoemt")
        # Every control of the builder has a name, and its texts keep their
        # contrast.
        self.assertEqual(self.driver.execute_script(NAVNE_OG_KONTRAST),
                         {"navnloese": [], "svage": []})

    def test_en_streng_indholdspolitik_bryder_intet(self):
        # Served with the policy, the page starts, poses a task, judges an
        # answer and shows its dialogs and help without a single breach.
        d = self.driver
        self.aabn(ekstra=CSP_BRUD)
        politik = d.execute_async_script("""
            const faerdig = arguments[arguments.length - 1];
            fetch(location.href).then((s) => faerdig(s.headers.get('Content-Security-Policy')));""")
        self.assertEqual(politik, CSP)
        self.assertNotEqual(self.tekst("Label4"), "Mulig score: 0")
        self.svar("x")
        self.assertNotEqual(self.tekst("Ros_Ris"), "")
        self.menu("Hjlp1", "OmVEXANOMI")
        self.assertTrue(self.vis("AboutBox"))
        self.e("OKKnap").click()
        self.menu("Resultater1", "MineFejl1")
        self.assertTrue(self.vis("FejlForm"))
        self.e("FejlForm-Luk").click()
        self.assertEqual(d.execute_script("return cspBrud"), [])
        # The help pages too.
        d.get(self.adresse + "hjaelp/programmet.html")
        self.assertEqual(d.execute_script("return cspBrud"), [])
        # Their colours, once set inline, come from the stylesheet.
        self.assertEqual(d.execute_script(
            "const k = document.querySelector('kbd.rigtig');"
            "return [getComputedStyle(k).whiteSpace, getComputedStyle(k).color]"),
            ["nowrap", "rgb(0, 96, 42)"])
        fejl = [l["message"] for l in d.get_log("browser") if l["level"] == "SEVERE"]
        self.assertEqual(fejl, [])

    def test_virker_uden_forbindelse_og_kan_installeres(self):
        self.aabn()
        d = self.driver
        # The service worker has every file once it is active.
        d.execute_async_script("""
            const faerdig = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then(() => faerdig(true));""")
        self.assertEqual(d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"],
                         [])
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        try:
            self.aabn(froe=7, ryd=False)
            self.svar("x")
            self.assertNotEqual(self.tekst("Ros_Ris"), "")
            # The core's second part is kept too: "Min udvikling" needs it.
            self.assertEqual(self.historik_status(), "0 træninger")
            self.e("UdviklingForm-Luk").click()
            d.get(self.adresse + "hjaelp/topscore.html")
            self.assertIn("Topscorerlisten", d.title + d.page_source)
        finally:
            d.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1,
                "uploadThroughput": -1})
            d.execute_cdp_cmd("Network.disable", {})


if __name__ == "__main__":
    unittest.main(verbosity=2)
