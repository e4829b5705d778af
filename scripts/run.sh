#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Only the program
# and the libraries it links are built; scripts/test.sh builds the tests and
# the rest in the same build folder, with the same settings, so neither undoes
# the other's work.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 \
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 cmake --build build -j"$(nproc)" --target vexanomi
exec build/app/vexanomi "$@"
