#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: first a normal build,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# A compiler cache makes a second run on the same machine quick; paths are
# taken relative to the checkout so that clones share it.
native=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# Each part says what it took, so that a slow one shows.
start=$SECONDS
del() {
  if [ -n "${delnavn:-}" ]; then
    echo "== $delnavn: $((SECONDS - start)) s"
  fi
  delnavn=$1
  start=$SECONDS
  [ -n "$1" ] && echo "== $1"
  return 0
}

del "Build and test (Release)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${native[@]}" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

del "Browser version: build the site and test it in headless Chromium"
scripts/web.sh test

del "Build and test with AddressSanitizer and UndefinedBehaviorSanitizer (Debug)"
# Line tables (-g1) are all the sanitizers' reports need, and build far faster
# than full debug information.
cmake -S . -B build-sanitize "${native[@]}" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DVEXANOMI_SANITIZE=ON -DVEXANOMI_BUILD_BENCH=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
# Qt and fontconfig keep caches alive until exit; leaks are not what this run looks for.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

if [ -x scripts/fuzz.sh ]; then
  del "Fuzzing"
  scripts/fuzz.sh
fi
del ""
echo "== All passed in $SECONDS s"
