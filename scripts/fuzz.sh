#!/usr/bin/env bash
# Fuzzes slide loading with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer for
# the given number of seconds (default 600). Findings are written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/install-deps.sh --fuzz
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DFOLVANE_FUZZ=ON -DFOLVANE_SANITIZE=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz --target fuzz_slide --parallel "$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/findings
# Seeds: every bitmap the build made.
find build/app build-fuzz/app -name '*.bmp' -exec cp -n {} build-fuzz/corpus/ \; 2>/dev/null || true
build-fuzz/tests/fuzz/fuzz_slide -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=10 \
    -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
