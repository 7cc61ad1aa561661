#!/usr/bin/env bash
# Sets up, builds and runs every test: a plain build, then one under
# AddressSanitizer and UBSan.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/setup.sh
jobs="$(nproc)"

scripts/build.sh BUILD
ctest --test-dir BUILD --output-on-failure -j"$jobs"

scripts/build.sh BUILD-asan -DKRV_SANITIZE=ON -DKRV_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir BUILD-asan --output-on-failure -j"$jobs"
