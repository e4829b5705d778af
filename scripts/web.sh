#!/usr/bin/env bash
# The browser version.
#   scripts/web.sh          builds the site into build-web/site and serves it
#                           on http://localhost:8080 (VEXANOMI_PORT changes the port)
#   scripts/web.sh build    only builds the site
#   scripts/web.sh test     builds the site and runs its tests in headless Chromium,
#                           and checks the tool under Node against the native tool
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
    # The core in the browser computes what it computes natively: names,
    # points and drawings of the same records, from a native build beside it.
    cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=Release -DVEXANOMI_BUILD_GUI=OFF \
      -DVEXANOMI_BUILD_BENCH=OFF >/dev/null
    cmake --build build-web/native -j"$(nproc)" --target kerneaftryk vexanomi-cli
    mappe=build-web/kerneaftryk
    mkdir -p "$mappe"
    build-web/native/web/tests/kerneaftryk generer 50 >"$mappe/poster.txt"
    build-web/native/web/tests/kerneaftryk maal <"$mappe/poster.txt" >"$mappe/native.txt"
    node build-web/web/tests/kerneaftryk.js maal <"$mappe/poster.txt" >"$mappe/web.txt"
    if ! cmp -s "$mappe/native.txt" "$mappe/web.txt"; then
      echo "The browser build differs from the native build (drawings, points, name):" >&2
      diff "$mappe/native.txt" "$mappe/web.txt" | head -20 >&2
      exit 1
    fi
    echo "Browser build and native build agree on $(wc -l <"$mappe/poster.txt") records."
    # vexanomi-cli under Node answers byte for byte as the native tool.
    /usr/bin/python3 web/tests/sammenlign_cli.py build-web/native/cli/vexanomi-cli \
      build-web/cli/vexanomi-cli.mjs build-web/cli-sammenligning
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
