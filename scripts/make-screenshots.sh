#!/usr/bin/env bash
# Makes a demo home with a few weeks of plausible entries and draws every view of both programs
# into docs/screenshots/ (the pictures in the README).
# Usage: scripts/make-screenshots.sh [BUILD_DIR]   (the build must be staged: build/stage/vemora)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$here/build}"
out="$here/docs/screenshots"
date=2026-12-15
year=2026

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=C.UTF-8
export HOME="$home/user" XDG_CONFIG_HOME="$home/user/.config" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
vemora="$build_dir/stage/vemora"
pellory="$build_dir/stage/Calendar/pellory"

# Writes lines with CR LF ends, as the programs do.
crlf() { sed 's/$/\r/'; }

# One "mmmm d" date per day of the year, and "mmm d".
mapfile -t long_dates < <(for n in $(seq 0 364); do date -d "$year-01-01 +$n days" '+%B %-d'; done)
mapfile -t short_dates < <(for n in $(seq 0 364); do date -d "$year-01-01 +$n days" '+%b %-d'; done)
day_of_year() { echo $(($(date -d "$1" +%-j) - 1)); }
first=$(day_of_year "$year-11-01")
last=$(day_of_year "$date")

# A first start makes the folders and the settings file.
"$vemora" --home "$home/vemora" --screenshot "$home/first.png" --date "$date" > /dev/null
data="$home/vemora/Data"

# The cycle: the last period began on 19 November, 28 days, luteal phase 14.
sed -i -e 's|^ui_LastPeriod=.*|ui_LastPeriod=11/19/2026\r|' \
    -e 's|^ui_CycleLength=.*|ui_CycleLength=28\r|' -e 's|^Height=.*|Height=66\r|' \
    "$home/vemora/Config/application.ini"

# Basal temperatures: low before ovulation (3 December), above the cover line after it.
{
    echo 'Date,Farenheit,Celsius,BarHeight,"Cycle Day",,'
    for n in $(seq 0 364); do
        row=""
        if [ "$n" -ge "$first" ] && [ "$n" -le "$last" ]; then
            if [ "$n" -le $(day_of_year "$year-12-03") ]; then row=$((12 + n % 3)); else row=$((6 + n % 3)); fi
            row="$(awk -v r="$row" 'BEGIN { printf "%.2f,%.2f,%d", 98.7 - 0.1 * (r - 1), 37.05 - 0.05 * (r - 1), r }')"
            sign=""
            [ $((n % 5)) -eq 0 ] && sign=S
            echo "\"${long_dates[$n]}\",$row,$sign,,"
        else
            echo "\"${long_dates[$n]}\",,,,,,"
        fi
    done
} | crlf > "$data/Basal/$year-Basal.txt"

# Weight: a reading every third day, slowly going down.
{
    echo 'Weight,Hours,Minutes,,,,,,,'
    for n in $(seq 0 364); do
        weight=""
        if [ "$n" -le "$last" ] && [ $((n % 3)) -eq 0 ]; then
            weight="$(awk -v n="$n" 'BEGIN { printf "%.1f", 166 - n * 0.035 + (n % 7) * 0.2 }')"
        fi
        echo "\"${long_dates[$n]}\",$weight,,,,,,,,"
    done
} | crlf > "$data/Weight/$year.txt"
printf '[M12]\nGoal=150\nD15=154.2\n' | crlf > "$data/Weight/Y${year}M12.ini"

# Half-hour slots from 8 pm: `sleep_year FOLDER BED WAKE` marks BED..WAKE-1 on every day.
sleep_year() {
    local folder="$1" bed="$2" wake="$3"
    {
        printf 'Date,Farenheit,Celsius,BarHeight,Time'
        printf ',%.0s' $(seq 5 58)
        echo
        for n in $(seq 0 364); do
            local from=$((bed + n % 3)) to=$((wake + (n * 7) % 4))
            if [ "$n" -ge "$first" ] && [ "$n" -le "$last" ]; then
                printf '"%s","%s",%s,,' "${long_dates[$n]}" "${short_dates[$n]}" \
                    "$(awk -v h=$((to - from)) 'BEGIN { printf "%.1f", h / 2 }')"
                for slot in $(seq 5 58); do
                    local s=$((slot - 10))
                    if [ "$slot" -ge 11 ] && [ "$s" -ge "$from" ] && [ "$s" -lt "$to" ]; then printf ',*'; else printf ','; fi
                done
                echo
            else
                printf '"%s",,,,' "${long_dates[$n]}"
                printf ',%.0s' $(seq 5 58)
                echo
            fi
        done
    } | crlf > "$folder/$year-Sleep.txt"
}
sleep_year "$data/Sleep" 6 22
sleep_year "$data/Baby" 2 24

# Blood pressure readings, the newest first.
{
    echo 'Date,"Time Taken",Systolic,Diastolic,Pulse'
    for day in 15 12 9 6 3; do
        echo "\"Dec $day, $year\",\"7:$((10 + day)) am\",$((118 + day % 4 * 3)),$((76 + day % 3 * 2)),$((64 + day % 5))"
    done
} | crlf > "$data/Heart/Y$year-pressure.txt"

# The journal and the to-do lists.
printf 'Slept well, long walk by the river.\nBasal temperature up again this morning.\n' |
    crlf > "$data/Notes/Y${year}M12D15.txt"
printf 'F=Call the dentist\nT=Buy vitamins\nF=Book the yoga class\nT=Water the plants\n' |
    crlf > "$data/ToDo/TodayY${year}M12D15.txt"
printf 'F=Fix the kitchen tap\nF=Sort the winter clothes\n' | crlf > "$data/ToDo/@Home.txt"

# The planner keeps its data under Calendar/ of the home.
planner="$home/vemora/Calendar"
"$pellory" --home "$planner" --screenshot "$home/first.png" > /dev/null
notes=("Team meeting at 10\nSend the report" "Dentist 4 pm" "Plan the holidays\nBook the train"
    "Yoga 7 pm" "Bake for the school fair" "Market in the morning\nVisit grandma" "Rest")
for n in $(seq 0 6); do
    stem="$(LC_ALL=C date -d "$date +$n days" '+%b-%d-%Y')"
    printf '%b\n' "${notes[$n]}" | crlf > "$planner/DB/$stem.txt"
done

mkdir -p "$out"
for view in calendar basal eat exercise weight health heart sleep kids todo note forum; do
    "$vemora" --home "$home/vemora" --screenshot "$out/vemora-$view.png" --view "$view" \
        --date "$date" > /dev/null
done
day_number=$(($(date -d "$date" +%s) / 86400 + 25569))
"$pellory" --home "$planner" --screenshot "$out/pellory-week.png" "$day_number" > /dev/null
for view in projects time lists decisions; do
    "$pellory" --home "$planner" --screenshot "$out/pellory-$view.png" --view "$view" \
        "$day_number" > /dev/null
done
if command -v optipng > /dev/null; then
    optipng -quiet -o2 -strip all "$out"/*.png
fi
ls -l "$out"
