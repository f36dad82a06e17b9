#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. With --sanitize, builds into
# build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
# The suite builds the tree twice (plain and sanitized), and CI builds it afresh at every run:
# compilations are cached between runs and between clones, wherever the clone lies.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
if [[ "${1:-}" == "--sanitize" ]]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFOLVANE_SANITIZE=ON -DFOLVANE_BENCH=OFF
    cmake --build build-asan --parallel "$(nproc)"
    # The X keyboard library reads past the end of a string it copies with strndup while the
    # program connects to the X server; that is not ours to find.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/leak-suppressions.txt:print_suppressions=0
    ctest --test-dir build-asan --output-on-failure --timeout 900 --parallel "$(nproc)"
else
    scripts/build.sh
    ctest --test-dir build --output-on-failure --timeout 600 --parallel "$(nproc)"
fi
