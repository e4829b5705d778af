#!/usr/bin/python3
"""scripts/webserver.py, which scripts/web.sh serves the site with, sends it
as a school's server does: compressed where the browser accepts it (Brotli
first, else gzip), the fonts and pictures as they are, the core as
application/wasm."""
import gzip
import http.client
import pathlib
import sys
import tempfile
import threading
import unittest
from http.server import ThreadingHTTPServer

import brotli

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
from webserver import KomprimerendeServer  # noqa: E402


class WebserverTest(unittest.TestCase):
    def setUp(self):
        self.mappe = tempfile.TemporaryDirectory()
        rod = pathlib.Path(self.mappe.name)
        self.filer = {"index.html": b"<!doctype html>" + b"<p>Nyt stof</p>" * 200,
                      "vexanomi.wasm": b"\0asm\1\0\0\0" + bytes(4000),
                      "fonts/a.woff2": b"wOF2" + bytes(range(256)) * 4}
        for navn, indhold in self.filer.items():
            (rod / navn).parent.mkdir(parents=True, exist_ok=True)
            (rod / navn).write_bytes(indhold)
        self.server = ThreadingHTTPServer(
            ("127.0.0.1", 0),
            lambda *a, **k: KomprimerendeServer(*a, directory=self.mappe.name, **k))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()
        self.mappe.cleanup()

    def hent(self, sti, koder="gzip"):
        forbindelse = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1],
                                                 timeout=10)
        forbindelse.request("GET", sti, headers={"Accept-Encoding": koder} if koder else {})
        svar = forbindelse.getresponse()
        krop = svar.read()
        forbindelse.close()
        return svar, krop

    def test_komprimeret_hvor_browseren_tager_imod_det(self):
        # (path, file, type, compressed); what the browser accepts, what it gets
        pakkere = {"gzip": gzip.decompress, "br": brotli.decompress}
        for koder, kode in [("gzip, deflate", "gzip"), ("gzip, deflate, br, zstd", "br"),
                            ("br;q=0, gzip", "gzip")]:
            for sti, navn, type_, pakket in [
                    ("/", "index.html", "text/html", True),
                    ("/vexanomi.wasm", "vexanomi.wasm", "application/wasm", True),
                    ("/fonts/a.woff2", "fonts/a.woff2", "font/woff2", False)]:
                with self.subTest(sti=sti, koder=koder):
                    svar, krop = self.hent(sti, koder)
                    self.assertEqual(svar.status, 200)
                    self.assertEqual(svar.getheader("Content-Type"), type_)
                    self.assertEqual(svar.getheader("Content-Encoding"), kode if pakket else None)
                    self.assertEqual(pakkere[kode](krop) if pakket else krop, self.filer[navn])
                    if pakket:
                        self.assertLess(len(krop), len(self.filer[navn]) / 2)

    def test_ukomprimeret_til_en_browser_der_ikke_beder_om_det(self):
        svar, krop = self.hent("/vexanomi.wasm", None)
        self.assertIsNone(svar.getheader("Content-Encoding"))
        self.assertEqual(krop, self.filer["vexanomi.wasm"])
        svar, _ = self.hent("/findes-ikke.js")
        self.assertEqual(svar.status, 404)


if __name__ == "__main__":
    unittest.main()
