#!/usr/bin/env bash
# Builds the Debian package, installs it, validates the desktop entry and the
# AppStream metainfo, starts the installed program under Xvfb to its About box
# (a screenshot lands in build-package/about.png), and uninstalls it again,
# checking that no installed file is left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

out=build-package
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVEXANOMI_BUILD_TESTS=OFF -DVEXANOMI_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j"$(nproc)"
(cd "$out" && cpack -G DEB >/dev/null)
deb=$(ls "$out"/vexanomi_*.deb | head -n 1)
echo "Package: $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'

if dpkg-query -W -f='${Status}' vexanomi 2>/dev/null | grep -q "install ok installed"; then
  "${sudo[@]}" apt-get remove -y -qq vexanomi >/dev/null
fi

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "./$deb" >/dev/null
dpkg -L vexanomi | sort >"$out/installed-files.txt"
echo "Installed $(wc -l <"$out/installed-files.txt") paths"

desktop=/usr/share/applications/vexanomi.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net /usr/share/metainfo/io.github.vexanomi.Vexanomi.metainfo.xml
test -x /usr/bin/vexanomi
test -x /usr/bin/vexanomi-cli
test -f /usr/share/icons/hicolor/256x256/apps/vexanomi.png
test -f /usr/share/man/man1/vexanomi-cli.1.gz
/usr/bin/vexanomi-cli generate --count 3 --seed 1 >/dev/null
# The drawing subcommands run in a program of their own under libexec.
/usr/bin/vexanomi-cli generate --count 1 --seed 1 |
  python3 -c 'import json,sys; print(json.dumps({"record": json.loads(sys.stdin.readline())["generated"]}))' |
  /usr/bin/vexanomi-cli draw --screen 800x600 --out "$out/installed-draw.png"
test -s "$out/installed-draw.png"

# Start the program the way the desktop menu does: the Exec line of its entry.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
cat >"$out/start-and-shoot.sh" <<SCRIPT
#!/usr/bin/env bash
set -u
cd "\$(mktemp -d)"
$exec_line &
pid=\$!
for _ in \$(seq 50); do
  sleep 0.2
  xwininfo -root -tree 2>/dev/null | grep -q "VEXANOMI" && break
done
sleep 0.5
import -window root "$PWD/$out/about.png"
alive=0
kill -0 \$pid 2>/dev/null && alive=1
kill \$pid 2>/dev/null
wait \$pid 2>/dev/null
[ \$alive -eq 1 ]
SCRIPT
chmod +x "$out/start-and-shoot.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$out/start-and-shoot.sh"
echo "Screenshot of the started program: $out/about.png"

"${sudo[@]}" apt-get purge -y -qq vexanomi >/dev/null
left=0
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path"
    left=1
  fi
done <"$out/installed-files.txt"
if dpkg -L vexanomi >/dev/null 2>&1; then
  echo "package still known to dpkg"
  left=1
fi
[ $left -eq 0 ] && echo "Uninstalled cleanly."
exit $left
