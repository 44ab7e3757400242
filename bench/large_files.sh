#!/usr/bin/env bash
# Whole-program cost of opening files at the readers' size limit (16 MiB), offscreen: for each
# data file of both programs and each shape of content (line ends only, one line of commas, one
# long line, random bytes, and each kind's own worst line), a fresh home holds that file alone and
# the program is started on the view that reads it, draws it into a PNG and quits. Prints wall
# time, peak memory and how the run ended: "shown" (exit 0), "refused" (a message was given, exit
# 1) or the signal/timeout. Goal: every row within 5 s and 500 MB.
# Usage: bench/large_files.sh [BUILD_DIR] [FILTER]   (FILTER: a grep pattern on "program view file")
set -uo pipefail
build="${1:-build}"
filter="${2:-.}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
size=$((16 << 20))
limit_seconds=${LIMIT_SECONDS:-30}
date=2026-03-10

# The shapes, each written once to $work/shape.NAME.
make_shape() { # NAME LINE: LINE repeated up to the size
    python3 - "$work/shape.$1" "$2" "$size" <<'EOF'
import sys
path, line, size = sys.argv[1], sys.argv[2].encode().decode('unicode_escape').encode('latin-1'), int(sys.argv[3])
with open(path, 'wb') as f:
    f.write((line * (size // len(line) + 1))[:size])
EOF
}
make_shape lf '\n'
make_shape crlf '\r\n'
make_shape commas ','
make_shape long 'a'
make_shape comma_lines ',,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,\r\n'
make_shape todo 'F=x\r\n'
make_shape ini 'k=v\r\n'
make_shape rows '"Mar 10",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\r\n'
head -c "$size" /dev/urandom > "$work/shape.random"
# The largest files the readers still take: a table of 23,800 rows of 21 cells (500,000 cells);
# a note of 100,000 lines filling the size limit; a note of 256 KiB lines filling it.
head -n 23800 "$work/shape.rows" > "$work/shape.grid_max"
python3 - "$work" "$size" <<'EOF'
import sys
work, size = sys.argv[1], int(sys.argv[2])
line = (b'A line of a note, ' * 10)[: size // 100000 - 2] + b'\r\n'
open(work + '/shape.note_max', 'wb').write(line * 100000)
words = (b'word ' * (256 << 10))[: (256 << 10) - 2] + b'\r\n'
open(work + '/shape.note_long', 'wb').write((words * (size // len(words)))[:size])
EOF
common="lf crlf commas long random"
notes="$common note_max note_long"

# program view file shapes...
cases=(
    "vemora basal Data/Basal/2026-Basal.txt $common comma_lines rows grid_max"
    "vemora weight Data/Weight/2026.txt $common comma_lines rows grid_max"
    "vemora weight Data/Weight/Y2026M3.ini $common ini"
    "vemora exercise Data/Exercise/2026.txt $common comma_lines rows grid_max"
    "vemora exercise Data/Exercise/Y2026M3D10.txt $notes"
    "vemora sleep Data/Sleep/2026-Sleep.txt $common comma_lines rows grid_max"
    "vemora sleep Data/Sleep/Y2026M3D10-note.txt $notes"
    "vemora sleep Data/Sleep/bedtimes.txt $common"
    "vemora kids Data/Baby/2026-Sleep.txt $common comma_lines"
    "vemora heart Data/Heart/Y2026-pressure.txt $common comma_lines rows grid_max"
    "vemora eat Data/Food/Y2026M3D10-Lunch.txt $common comma_lines rows grid_max"
    "vemora eat Data/Food/Y2026M3D10-Treat.txt $common comma_lines"
    "vemora eat Data/Food/2026History.txt $common comma_lines rows grid_max"
    "vemora todo Data/ToDo/TodayY2026M3D10.txt $notes todo"
    "vemora calendar Data/Notes/Y2026M3D10.txt $notes"
    "vemora calendar Config/application.ini $common ini"
    "vemora health Data/Health/contacts.txt $common comma_lines"
    "vemora health Data/Health/Alergies.txt $notes"
    "pellory week DB/Mar-10-2026.txt $notes"
    "pellory projects Config/departments.txt $notes"
    "pellory projects Projects/Car/Projects.txt $notes"
    "pellory projects Projects/Car/money.txt $common comma_lines rows grid_max"
    "pellory time Projects/Car/2026-time.txt $common comma_lines"
)

printf '%-8s %-9s %-32s %-12s %8s %8s  %s\n' program view file shape seconds MB ended
for entry in "${cases[@]}"; do
    read -r program view file shapes <<< "$entry"
    echo "$program $view $file" | grep -q -- "$filter" || continue
    binary="$build/stage/$program"
    [ "$program" = pellory ] && binary="$build/stage/Calendar/pellory"
    for shape in $shapes; do
        home="$work/home"
        rm -rf "$home"
        mkdir -p "$home/$(dirname "$file")"
        cp "$work/shape.$shape" "$home/$file"
        /usr/bin/time -f '%e %M %x' -o "$work/time" \
            timeout -s KILL "$limit_seconds" "$binary" --home "$home" --screenshot "$work/shot.png" \
            --view "$view" --date "$date" > /dev/null 2> "$work/stderr"
        read -r seconds kilobytes code < <(tail -1 "$work/time")
        case "$code" in
        0) ended=shown ;;
        1) ended="refused: $(grep -v '^QStandardPaths' "$work/stderr" | head -1 | cut -c1-90)" ;;
        *) ended="exit $code" ;;
        esac
        grep -q "signal" "$work/time" && ended="$(grep -o 'signal [0-9]*' "$work/time")"
        [ "$ended" = "signal 9" ] && ended="killed after ${limit_seconds} s"
        printf '%-8s %-9s %-32s %-12s %8s %8d  %s\n' "$program" "$view" "$file" "$shape" "$seconds" \
            $((kilobytes / 1024)) "$ended"
    done
done
