#!/usr/bin/env bash
# Whole-program start-up, offscreen: medians of N starts of a bare Qt window, of Vemora up to its
# calendar view (an empty home, then a home with a year of data in every tracker), of Vemora up
# to each tracker view on that home, and of Pellory up to its filled week; each start draws its
# window into a PNG and quits. Wall time and CPU time (user + system) of each, in one run.
# Usage: bench/startup_timing.sh [BUILD_DIR] [N]
set -euo pipefail
build="${1:-build}"
runs="${2:-10}"
export QT_QPA_PLATFORM=offscreen
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# Runs the command once; prints "wall_ms cpu_ms" (CPU: user + system, to the millisecond).
measure() {
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" > /dev/null 2>&1; } 2> "$work/time"
    awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/time"
}

# times NAME PREPARE COMMAND...: N runs, PREPARE before each (untimed); medians in $work/NAME.*
times() {
    local name="$1" prepare="$2"
    shift 2
    : > "$work/$name.runs"
    for i in $(seq "$runs"); do
        $prepare
        measure "$@" >> "$work/$name.runs"
    done
    awk '{ print $1 }' "$work/$name.runs" | median > "$work/$name.wall"
    awk '{ print $2 }' "$work/$name.runs" | median > "$work/$name.cpu"
}

"$build/bench/make_startup_home" "$work/fixture"
empty_home() { rm -rf "$work/v"; }
data_home() { rm -rf "$work/v"; cp -a "$work/fixture" "$work/v"; }
pellory_home() { rm -rf "$work/p"; }

times bare : "$build/bench/bare_window_start" "$work/bare.png"
times empty empty_home "$build/stage/vemora" --home "$work/v" --screenshot "$work/v.png" --view calendar
times data data_home "$build/stage/vemora" --home "$work/v" --screenshot "$work/v.png" --view calendar
views="basal eat exercise weight health heart sleep kids todo"
for view in $views; do
    times "view-$view" data_home "$build/stage/vemora" --home "$work/v" --screenshot "$work/v.png" --view "$view"
done
times pellory pellory_home "$build/stage/Calendar/pellory" --home "$work/p" --screenshot "$work/p.png" --view week

row() { printf '%-34s %6s ms wall %6s ms CPU\n' "$1" "$(cat "$work/$2.wall")" "$(cat "$work/$2.cpu")"; }
echo "medians of $runs starts"
row "bare Qt window" bare
row "Vemora, calendar, empty home" empty
row "Vemora, calendar, home with data" data
for view in $views; do row "Vemora, $view view, home with data" "view-$view"; done
row "Pellory, filled week" pellory
bare_wall=$(cat "$work/bare.wall")
bare_cpu=$(cat "$work/bare.cpu")
data_cpu=$(cat "$work/data.cpu")
echo "Vemora start-up CPU on the home with data: $(awk -v a="$data_cpu" -v b="$bare_cpu" 'BEGIN { printf "%.2f", a / b }') x the bare window's (goal 3 x)"
echo "Vemora to the calendar view: goal 500 + 10 x ${bare_wall} = $((500 + 10 * bare_wall)) ms wall"
echo "Pellory to the filled week: goal 1000 + 10 x ${bare_wall} = $((1000 + 10 * bare_wall)) ms wall"
