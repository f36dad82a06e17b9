#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. With --sanitize, builds into
# build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there. With
# --clang, builds the programs and the fuzzing target with clang into build-clang/ (no tests run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
# The suite builds the tree twice (plain and sanitized), and CI builds it afresh at every run:
# compilations are cached between runs and between clones, wherever the clone lies.
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Most tests spend their time waiting (the end-to-end tests play lessons in real time, on X
# servers of their own): twice as many run at a time as there are processors.
jobs=$((2 * $(nproc)))
if [[ "${1:-}" == "--sanitize" ]]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFOLVANE_SANITIZE=ON -DFOLVANE_BENCH=OFF
    cmake --build build-asan --parallel "$(nproc)"
    # The X keyboard library reads past the end of a string it copies with strndup while the
    # program connects to the X server; that is not ours to find.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_strndup=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/leak-suppressions.txt:print_suppressions=0
    # Tools-only tests run none of this build's code: they ran in the plain suite.
    ctest --test-dir build-asan --output-on-failure --timeout 900 --parallel "$jobs" -LE tools-only
elif [[ "${1:-}" == "--clang" ]]; then
    # clang refuses some of what gcc takes, and scripts/fuzz.sh builds with it.
    cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
        -DCMAKE_CXX_COMPILER=clang++ -DFOLVANE_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build build-clang --parallel "$(nproc)" --target folvane-tutorial \
        folvane-lesson-export folvane-slides folvane-window-texts folvane-pseudo fuzz_slide
else
    scripts/build.sh
    ctest --test-dir build --output-on-failure --timeout 600 --parallel "$jobs"
fi
