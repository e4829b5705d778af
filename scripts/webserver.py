#!/usr/bin/python3
"""The site served as a school's web server serves it: each file compressed
with gzip where the browser accepts it (what is compressed already is sent
as it is), the .wasm as application/wasm.

    scripts/webserver.py SITE PORT
"""
import gzip
import http.server
import pathlib
import sys

# Already compressed: sent as they are.
PAKKEDE = (".woff2", ".png", ".ico")


class KomprimerendeServer(http.server.SimpleHTTPRequestHandler):
    """Files of the folder it serves, gzip-compressed where the browser
    accepts it; each file compressed once while it is unchanged."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".mjs": "text/javascript",
                      ".js": "text/javascript", ".webmanifest": "application/manifest+json"}
    pakket = {}

    def do_GET(self):
        sti = self.translate_path(self.path)
        fil = pathlib.Path(sti)
        if fil.is_dir():
            fil = fil / "index.html"
        if (not fil.is_file() or fil.suffix in PAKKEDE
                or "gzip" not in self.headers.get("Accept-Encoding", "")):
            super().do_GET()
            return
        noegle = (fil, fil.stat().st_mtime_ns)
        if noegle not in self.pakket:
            self.pakket[noegle] = gzip.compress(fil.read_bytes(), 6)
        self.send(self.pakket[noegle], self.guess_type(str(fil)), gzip=True)

    def send(self, krop, type_, gzip=False):
        self.send_response(200)
        self.send_header("Content-Type", type_)
        if gzip:
            self.send_header("Content-Encoding", "gzip")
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
