#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# a normal build with warnings as errors, and one with AddressSanitizer and
# UndefinedBehaviorSanitizer; the load test runs once, on the normal build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
jobs=$(nproc)
# A test that hangs fails after five minutes instead of holding the run (the
# slowest takes seconds; tests that need longer set their own TIMEOUT).
per_test=(--timeout 300)

configure_and_build "$QUILLBOX_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBOX_WERROR=ON
ctest --test-dir "$QUILLBOX_BUILD" --output-on-failure -j "$jobs" "${per_test[@]}" -LE load
# The load test (many lookup hosts on one large database table), once.
ctest --test-dir "$QUILLBOX_BUILD" --output-on-failure -V -L load

sanitized=${QUILLBOX_BUILD}-sanitize
configure_and_build "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DQUILLBOX_WERROR=ON -DQUILLBOX_SANITIZE=ON -DQUILLBOX_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$QUILLBOX_ROOT/tests/support/leaks.supp:print_suppressions=0 \
  ctest --test-dir "$sanitized" --output-on-failure -j "$jobs" "${per_test[@]}" -LE load

# Every fuzzer runs briefly on its seed corpus (new inputs go to a scratch
# folder, never into the repository).
fuzzing=${QUILLBOX_BUILD}-fuzz
seconds=${QUILLBOX_FUZZ_SECONDS:-30}
CC=clang CXX=clang++ cmake -S "$QUILLBOX_ROOT" -B "$fuzzing" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLBOX_FUZZ=ON -DQUILLBOX_BENCH=OFF -DQUILLBOX_TESTS=OFF >/dev/null
ninja -C "$fuzzing" $(cut -d' ' -f1 "$fuzzing/fuzzers.txt")
while read -r target corpus; do
  [ -n "$target" ] || continue
  scratch=$(mktemp -d)
  echo "fuzzing $target for ${seconds}s"
  if ! "$fuzzing/bin/$target" -max_total_time="$seconds" -print_final_stats=1 "$scratch" "$corpus" >"$scratch.log" 2>&1; then
    tail -n 40 "$scratch.log"
    echo "$target found a fault"
    exit 1
  fi
  grep -E "stat::number_of_executed_units" "$scratch.log" || true
  rm -rf "$scratch" "$scratch.log"
done < "$fuzzing/fuzzers.txt"
