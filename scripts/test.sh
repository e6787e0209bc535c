#!/bin/bash
# Sets up, builds and runs the whole test suite headless (the tests that need
# an X server start their own), then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs it once more: any report fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" test
jobs="$(nproc)"

run_suite() {
    local build="$1"
    shift
    cmake -S "$root" -B "$build" -DLIVORADA_WERROR=ON "$@" >/dev/null
    cmake --build "$build" --parallel "$jobs"
    ctest --test-dir "$build" --parallel "$jobs" --output-on-failure --timeout 900
}

echo "== Test suite"
# clang-tidy checks the program's code in this build alone: the sanitized
# build compiles the same code.
run_suite "$root/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLIVORADA_CLANG_TIDY=ON

# LIVORADA_TEST_SANITIZED=0 leaves the second half out, for a quicker run
# (scripts/test-in-debian13.sh passes it on); the run says so.
if [[ "${LIVORADA_TEST_SANITIZED:-1}" == 0 ]]; then
    echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer: left out (LIVORADA_TEST_SANITIZED=0)"
    exit 0
fi

echo "== Test suite with AddressSanitizer and UndefinedBehaviorSanitizer"
# The sanitizers' settings for every test and every program a test starts,
# here alone. The allocations left unfreed at the end of the process, by
# libdbus and by Qt itself, are not ours: the suppressions name each.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/leak_suppressions.txt"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# The sanitized program runs several times slower: waits for it grow alike.
export LIVORADA_TIMEOUT_SCALE=4
run_suite "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DLIVORADA_SANITIZE=ON
