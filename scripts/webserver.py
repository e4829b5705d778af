#!/usr/bin/python3
"""The site served as a school's web server serves it: each file compressed
with Brotli or gzip, whichever the browser accepts (Brotli first: a fifth
smaller for the .wasm); what is compressed already is sent as it is; the
.wasm as application/wasm.

    scripts/webserver.py SITE PORT
"""
import gzip
import http.server
import pathlib
import sys

import brotli

# Already compressed: sent as they are.
PAKKEDE = (".woff2", ".png", ".ico")


def koder(accept_encoding):
    """The encodings a request's Accept-Encoding takes (q=0 refuses one)."""
    ud = set()
    for del_ in accept_encoding.split(","):
        navn, _, parametre = del_.strip().partition(";")
        if parametre.strip().replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            ud.add(navn.strip().lower())
    return ud


# Compressed in the best way each encoding has: a file is compressed once.
KOMPRIMERING = {"br": lambda b: brotli.compress(b, quality=11),
                "gzip": lambda b: gzip.compress(b, 9)}


class KomprimerendeServer(http.server.SimpleHTTPRequestHandler):
    """Files of the folder it serves, compressed where the browser accepts
    it; each file compressed once while it is unchanged."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".mjs": "text/javascript",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}
    pakket = {}

    def do_GET(self):
        sti = self.translate_path(self.path)
        fil = pathlib.Path(sti)
        if fil.is_dir():
            fil = fil / "index.html"
        tilladte = koder(self.headers.get("Accept-Encoding", ""))
        kode = next((k for k in KOMPRIMERING if k in tilladte), None)
        if not fil.is_file() or fil.suffix in PAKKEDE or kode is None:
            super().do_GET()
            return
        noegle = (fil, fil.stat().st_mtime_ns, kode)
        if noegle not in self.pakket:
            self.pakket[noegle] = KOMPRIMERING[kode](fil.read_bytes())
        self.send(self.pakket[noegle], self.guess_type(str(fil)), kode)

    def send(self, krop, type_, kode=None):
        self.send_response(200)
        self.send_header("Content-Type", type_)
        if kode:
            self.send_header("Content-Encoding", kode)
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(krop)))
        self.end_headers()
        self.wfile.write(krop)


def main():
    mappe, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **k: KomprimerendeServer(*a, directory=mappe, **k)  # noqa: E731
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
