#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/app/vexanomi ]; then
  exec build/app/vexanomi "$@"
fi
echo "The window program is not built yet; the command-line tool is:"
exec build/cli/vexanomi-cli --help
