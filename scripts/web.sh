#!/usr/bin/env bash
# The browser version.
#   scripts/web.sh          builds the site into build-web/site and serves it
#                           on http://localhost:8080 (VEXANOMI_PORT changes the port)
#   scripts/web.sh build    only builds the site
#   scripts/web.sh test     builds the site and runs its tests in headless Chromium,
#                           and checks the core and the tool under Node against
#                           the native build in build/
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
    # The native half of the comparisons is the native build in build/, the
    # one scripts/test.sh builds and tests, so the core is not built twice.
    if [ ! -f build/CMakeCache.txt ]; then
      cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build build -j"$(nproc)" --target kerneaftryk vexanomi-cli
    # Every part runs in surroundings of its own (a home, a temporary folder
    # and so a browser profile that no other run has) and within a time
    # limit, so that a hang fails the run instead of stalling it.
    afgraenset() {
      local sekunder=$1
      shift
      timeout --kill-after=30 "$sekunder" tests/privat-miljoe.sh "$@"
    }
    # The core in the browser computes what it computes natively: names,
    # points and drawings of the same records.
    mappe=build-web/kerneaftryk
    mkdir -p "$mappe"
    afgraenset 120 build/web/tests/kerneaftryk generer 50 >"$mappe/poster.txt"
    afgraenset 300 build/web/tests/kerneaftryk maal <"$mappe/poster.txt" >"$mappe/native.txt"
    afgraenset 300 node build-web/web/tests/kerneaftryk.js maal <"$mappe/poster.txt" >"$mappe/web.txt"
    if ! cmp -s "$mappe/native.txt" "$mappe/web.txt"; then
      echo "The browser build differs from the native build (drawings, points, name):" >&2
      diff "$mappe/native.txt" "$mappe/web.txt" | head -20 >&2
      exit 1
    fi
    echo "Browser build and native build agree on $(wc -l <"$mappe/poster.txt") records."
    # vexanomi-cli under Node answers byte for byte as the native tool.
    afgraenset 600 /usr/bin/python3 web/tests/sammenlign_cli.py build/cli/vexanomi-cli \
      build-web/cli/vexanomi-cli.mjs build-web/cli-sammenligning
    # The server `scripts/web.sh` serves with compresses as a school's does.
    afgraenset 60 /usr/bin/python3 web/tests/test_webserver.py
    # Debian's python3, which has the Selenium package.
    VEXANOMI_NATIVE_CLI="$PWD/build/cli/vexanomi-cli" afgraenset 900 /usr/bin/python3 web/tests/test_side.py
    ;;
  serve)
    port="${VEXANOMI_PORT:-8080}"
    echo "Vexanomi: http://localhost:$port/ (Ctrl+C stops the server)"
    # Compressed, as a school's server sends it.
    exec python3 scripts/webserver.py build-web/site "$port"
    ;;
  *)
    echo "usage: scripts/web.sh [build|test]" >&2
    exit 2
    ;;
esac
