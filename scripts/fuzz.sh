#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for 30 seconds on a copy of its
# seed corpus, in surroundings of its own like the tests. Any finding fails
# the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVEXANOMI_FUZZ=ON -DVEXANOMI_BUILD_GUI=OFF -DVEXANOMI_BUILD_TESTS=OFF \
  -DVEXANOMI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_evaluering

# The fuzzer adds what it finds to the corpus it runs on; the seeds in the
# repository stay as they are.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus "$work/corpus"
# An input that takes over 10 seconds is a finding; the whole run is cut off
# well after its 30 seconds should it hang anyway.
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  timeout --kill-after=30 300 tests/privat-miljoe.sh \
  build-fuzz/fuzz/fuzz_evaluering -max_total_time=30 -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ "$work/corpus"
