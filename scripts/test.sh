#!/usr/bin/env bash
# Installs what is missing, builds Titrava and runs every test three ways:
#   1. the whole suite, plain build;
#   2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. every libFuzzer target for a few seconds over its committed seed corpus.
# Works from any current directory. Any failure or sanitizer report fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" test

jobs="$(nproc)"
section() { printf '\n==== %s\n' "$*"; }

section "plain build and tests"
cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test" --parallel "$jobs"
ctest --test-dir "$root/build/test" --output-on-failure --parallel "$jobs" --timeout 600

section "AddressSanitizer + UndefinedBehaviorSanitizer build and tests"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
cmake -S "$root" -B "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DTITRAVA_SANITIZE=ON >/dev/null
cmake --build "$root/build/asan" --parallel "$jobs"
ctest --test-dir "$root/build/asan" --output-on-failure --parallel "$jobs" --timeout 900

section "fuzz targets over their seed corpora"
cmake -S "$root" -B "$root/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTITRAVA_FUZZ=ON \
      -DTITRAVA_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$root/build/fuzz" --parallel "$jobs"
ctest --test-dir "$root/build/fuzz" --output-on-failure --timeout 600
