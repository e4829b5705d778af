#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and the tests
# need and is missing. Quiet and quick when everything is there; works as root
# or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  fonts-liberation2 xvfb xauth x11-utils openbox libxcb-xtest0-dev imagemagick poppler-utils
  clang-format desktop-file-utils appstream ccache
  emscripten binaryen python3-fonttools python3-brotli chromium chromium-driver python3-selenium
  nlohmann-json3-dev libsqlite3-dev
  python3-rdkit # the tests read the skeletal formulas' molfiles with it
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
  "${missing[@]}" >/dev/null
