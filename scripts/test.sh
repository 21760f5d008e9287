#!/usr/bin/env bash
# Installs what is missing, builds Taldrin with its tests and runs every test.
#   bash scripts/test.sh              plain build in build/
#   bash scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/,
#                                     built with Clang, so every change is built by GCC and Clang alike
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALDRIN_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DCMAKE_BUILD_TYPE=Debug -DTALDRIN_TESTS=ON -DTALDRIN_SANITIZE=ON
         -DCMAKE_CXX_COMPILER=clang++)
  # intercept_tls_get_addr=0: the leak checker's own record of dynamically loaded thread-local
  # blocks can hold a bogus range (a library Qt loads at run time), and its scan then crashes
  # after a passing test; without the interception those blocks are not scanned.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0:suppressions=$PWD/.ci/asan.supp"
  export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd "$dir"
# Every test runs once: a test that fails fails the run. The tests wait for what they need, with
# bounds that hold on a busy machine (twice the cores' load), so none needs a second chance.
ctest --output-on-failure -j"$(nproc)" --timeout 300
