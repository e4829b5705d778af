#!/usr/bin/env bash
# The browser version.
#   scripts/web.sh          builds the site into build-web/site and serves it
#                           on http://localhost:8080 (VEXANOMI_PORT changes the port)
#   scripts/web.sh build    only builds the site
#   scripts/web.sh test     builds the site and runs its tests in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# emcc finds its JavaScript helpers through NODE_PATH when node is not
# Debian's own.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DVEXANOMI_WEB=ON >/dev/null
cmake --build build-web -j"$(nproc)"

case "${1:-serve}" in
  build) ;;
  test)
    # Debian's python3, which has the Selenium package.
    /usr/bin/python3 web/tests/test_side.py
    ;;
  serve)
    port="${VEXANOMI_PORT:-8080}"
    echo "Vexanomi: http://localhost:$port/ (Ctrl+C stops the server)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
    ;;
  *)
    echo "usage: scripts/web.sh [build|test]" >&2
    exit 2
    ;;
esac
