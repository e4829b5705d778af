#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each on a copy of its seed corpus for
# FUZZ_SECONDS seconds (30 unless set), in surroundings of its own like the
# tests. Any finding fails the run.
#   scripts/fuzz.sh                 every target
#   scripts/fuzz.sh historik        one (evaluering, stregformel, historik, laesning)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
seconds=${FUZZ_SECONDS:-30}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(evaluering stregformel historik laesning)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXANOMI_FUZZ=ON -DVEXANOMI_BUILD_GUI=OFF -DVEXANOMI_BUILD_TESTS=OFF \
  -DVEXANOMI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/#/fuzz_}"

# The fuzzer adds what it finds to the corpus it runs on; the seeds in the
# repository stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  echo "== fuzz_$target for $seconds s"
  cp -r "fuzz/corpus/$target" "$work/$target"
  # An input that takes over 10 seconds is a finding; the whole run is cut
  # off well after its time should it hang anyway.
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timeout --kill-after=30 $((seconds + 270)) tests/privat-miljoe.sh \
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" "$work/$target"
done
