#!/usr/bin/env bash
# Builds the benchmarks into build-bench/ and runs them on a private X server; prints one table.
# Takes about three minutes, half of it the three lessons' real waits. Options go to the bench
# program (--runs N, --no-lessons, --no-start, --no-export).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench

# A private X server, runtime folder and home: nothing of the user's session is touched (the
# program sets the user's default printer at every start).
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -m 0700 "$scratch/runtime" "$scratch/home"
export XDG_RUNTIME_DIR=$scratch/runtime

# Build output goes to standard error: standard output carries the table alone.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFOLVANE_BENCH=ON >&2
cmake --build "$build" -j2 --target folvane-bench >&2
# The generated slides when their program builds; otherwise the bench writes plain ones.
if ! cmake --build "$build" -j2 --target folvane-slide-files >&2; then
    echo "run.sh: the slides could not be generated; the bench uses plain ones" >&2
fi

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
if [ ! -s "$scratch/display" ]; then
    echo "run.sh: Xvfb did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi

# No session bus, as a bus that is not there: without an address at all, every Qt program started
# would fork dbus-launch, and the start-up figures would measure that.
env DISPLAY=":$(head -n1 "$scratch/display")" HOME="$scratch/home" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-bus" QT_QPA_PLATFORM=xcb \
    "$build/bench/folvane-bench/folvane-bench" "$@"

# The web page's first picture in headless chromium, as one more row, where chromium is installed.
if [ -x /usr/bin/chromium ] && [[ " $* " != *" --no-export "* ]]; then
    /usr/bin/python3 "$root/bench/page_start.py" "$build/app/folvane-lesson-export"
fi
