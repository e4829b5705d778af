#!/usr/bin/env bash
# Start of the program to its first painted About box, against a bare Qt
# program that shows a dialog with a label and a button (bench_bare_dialog,
# built with the benchmarks). Each round starts both, in turns, so that load
# from elsewhere on the machine hits both alike. Prints the median of the
# rounds for each and their ratio, in wall-clock time and in CPU time (user
# and system; less swayed by a busy machine), and the peak memory (max RSS)
# of each and the difference. Needs an X server; without DISPLAY it starts Xvfb itself (the
# server's own start is not measured).
#   bench/startup.sh [path/to/vexanomi [path/to/bench_bare_dialog]]
# VEXANOMI_RUNDER sets the number of rounds (15).
# VEXANOMI_START_MAALING makes both programs end as soon as their dialog has
# been painted; nothing else uses it.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/app/vexanomi}
bar=${2:-build/bench/bench_bare_dialog}
runder=${VEXANOMI_RUNDER:-15}
for p in "$program" "$bar"; do
  [ -x "$p" ] || { echo "no program at $p (build it first)"; exit 1; }
done

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$bar"
fi

export VEXANOMI_START_MAALING=1
export QT_QPA_PLATFORM=xcb

# Wall-clock and CPU time of one run, in microseconds: "wall cpu".
koer() {
  local TIMEFORMAT='%3R %3U %3S' r u sy
  read -r r u sy < <({ time "$1" >/dev/null 2>&1; } 2>&1)
  awk -v r="$r" -v u="$u" -v s="$sy" 'BEGIN {printf "%d %d\n", r * 1e6, (u + s) * 1e6}'
}

# Peak memory of one run in KiB.
hukommelse() {
  /usr/bin/time -f '%M' "$1" 2>&1 >/dev/null | tail -n 1
}

median() {
  printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'
}

# Warm the file and font caches once.
koer "$program" >/dev/null
koer "$bar" >/dev/null

vaeg_p=() cpu_p=() vaeg_b=() cpu_b=()
maal() { # program-or-bare: appends one run's figures
  local v c
  read -r v c < <(koer "$2")
  if [ "$1" = p ]; then vaeg_p+=("$v") cpu_p+=("$c"); else vaeg_b+=("$v") cpu_b+=("$c"); fi
}
for i in $(seq "$runder"); do
  # Alternate who goes first, so neither always follows the other.
  if ((i % 2)); then
    maal p "$program"
    maal b "$bar"
  else
    maal b "$bar"
    maal p "$program"
  fi
done
mp=$(median "${vaeg_p[@]}")
mb=$(median "${vaeg_b[@]}")
mcp=$(median "${cpu_p[@]}")
mcb=$(median "${cpu_b[@]}")

rss_p=()
rss_b=()
for _ in 1 2 3; do
  rss_p+=("$(hukommelse "$program")")
  rss_b+=("$(hukommelse "$bar")")
done
kp=$(median "${rss_p[@]}")
kb=$(median "${rss_b[@]}")

ms() { awk -v u="$1" 'BEGIN {printf "%.1f", u / 1000}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v p="$1" -v b="$2" 'BEGIN {printf "%.2f", p / b}'; }
echo "start to first painted dialog, median of $runder rounds:"
echo "  wall clock: program $(ms "$mp") ms, bare Qt $(ms "$mb") ms, ratio $(ratio "$mp" "$mb")"
echo "  CPU time:   program $(ms "$mcp") ms, bare Qt $(ms "$mcb") ms, ratio $(ratio "$mcp" "$mcb")"
echo "  program runs (wall, us): ${vaeg_p[*]}"
echo "  bare Qt runs (wall, us): ${vaeg_b[*]}"
echo "peak memory (max RSS), median of 3:"
echo "  program: $(mib "$kp") MiB"
echo "  bare Qt: $(mib "$kb") MiB"
echo "  above the bare program: $(mib $((kp - kb))) MiB"
