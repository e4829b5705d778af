#!/usr/bin/env bash
# Start of the program to its first painted About box, median of 10 runs, and
# the peak memory of one run. Needs an X server; without DISPLAY it starts
# Xvfb itself (the server's own start is not measured).
#   bench/startup.sh [path/to/vexanomi]
# VEXANOMI_START_MAALING makes the program end as soon as the About box has
# been painted; nothing else uses it.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/vexanomi}
[ -x "$program" ] || { echo "no program at $program (build it first)"; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program"
fi

export VEXANOMI_START_MAALING=1
export QT_QPA_PLATFORM=xcb
"$program" >/dev/null 2>&1 # warm the file and font caches once

tider=()
for _ in $(seq 10); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1
  slut=$(date +%s%N)
  tider+=($(((slut - start) / 1000)))
done
median=$(printf '%s\n' "${tider[@]}" | sort -n | awk '{a[NR]=$1} END {print (a[5]+a[6])/2}')
echo "start to painted About box, median of 10: $(awk -v m="$median" 'BEGIN {printf "%.1f", m/1000}') ms"
echo "  runs (us): ${tider[*]}"

rss=$(/usr/bin/time -v "$program" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
echo "peak memory (max RSS): $(awk -v k="$rss" 'BEGIN {printf "%.1f", k/1024}') MB"
