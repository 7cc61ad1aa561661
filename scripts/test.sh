#!/usr/bin/env bash
# Sets up, builds and runs every test with warnings as errors: a plain build,
# then one under AddressSanitizer and UBSan, and the threaded host test under
# ThreadSanitizer; then a Release build with the fingerprints, and the whole
# tree is compiled once more with clang; last, the format check.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
scripts/setup.sh
jobs="$(nproc)"

scripts/build.sh BUILD -DKRV_WERROR=ON
ctest --test-dir BUILD --output-on-failure -j"$jobs"
# The bit-exact fingerprints once more with the C library's baseline variants,
# as a processor without AVX2 or FMA would run them.
GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-AVX ctest --test-dir BUILD --output-on-failure -R 'Fingerprint'

scripts/build.sh BUILD-asan -DKRV_WERROR=ON -DKRV_SANITIZE=ON -DKRV_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir BUILD-asan --output-on-failure -j"$jobs"

# The threaded host test once more under ThreadSanitizer.
cmake -S "$root" -B BUILD-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRV_WERROR=ON -DKRV_TSAN=ON -DKRV_BUILD_BENCH=OFF \
  > BUILD-tsan.configure.log 2>&1 || { cat BUILD-tsan.configure.log; exit 1; }
cmake --build BUILD-tsan -j"$jobs" --target test_host_threads
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir BUILD-tsan --output-on-failure -R '^ThreadedHost'

# The Release type the benchmarks are measured in, with GCC: its own warnings
# (the optimiser warns most there) and the bit-exact fingerprints once more.
scripts/build.sh BUILD-rel -DCMAKE_BUILD_TYPE=Release -DKRV_WERROR=ON -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
ctest --test-dir BUILD-rel --output-on-failure -j"$jobs" -R 'Fingerprint'

# Compiled with clang too (Release); its tests are neither listed nor run,
# they ran above.
scripts/build.sh BUILD-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DKRV_WERROR=ON \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST

# Last, so a formatting slip does not hide what the builds and tests say:
# every tracked C++ file as .clang-format formats it.
scripts/check-format.sh
