#!/usr/bin/env bash
# Configures and builds into build/ (the program and its slides land in build/app/): the targets
# given, or everything. Compilations go through ccache, whose cache (~/.ccache) serves every build
# and clone on the machine, wherever the clone lies.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
