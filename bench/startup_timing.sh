#!/usr/bin/env bash
# Whole-program start-up, offscreen: median of N starts of a bare Qt window, of Vemora up to its
# calendar view and of Pellory up to its filled week (each drawn into a PNG, then quit), in one run.
# Usage: bench/startup_timing.sh [BUILD_DIR] [N]
set -euo pipefail
build="${1:-build}"
runs="${2:-10}"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

time_ms() {
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

for i in $(seq "$runs"); do time_ms "$build/bench/bare_window_start" "$work/bare.png"; done | median > "$work/bare"
for i in $(seq "$runs"); do
    rm -rf "$work/v"
    time_ms "$build/stage/vemora" --home "$work/v" --screenshot "$work/v.png" --view calendar
done | median > "$work/vemora"
for i in $(seq "$runs"); do
    rm -rf "$work/p"
    time_ms "$build/stage/Calendar/pellory" --home "$work/p" --screenshot "$work/p.png" --view week
done | median > "$work/pellory"

bare=$(cat "$work/bare")
vemora=$(cat "$work/vemora")
pellory=$(cat "$work/pellory")
echo "bare Qt window: ${bare} ms (median of $runs)"
echo "Vemora to the calendar view: ${vemora} ms; goal 500 + 10 x ${bare} = $((500 + 10 * bare)) ms"
echo "Pellory to the filled week: ${pellory} ms; goal 1000 + 10 x ${bare} = $((1000 + 10 * bare)) ms"
