#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a package ships; then starts the
# installed programs as a user who cannot write the install: their data goes to the user's data
# folder and nothing is written into the program folder.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build_dir="$1"

work="$(mktemp -d)"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
prefix="$work/usr"
programs="$prefix/lib/vemora"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build_dir" --prefix "$prefix" > /dev/null

# The program folder: both programs and every shipped file, and nothing a staged run wrote.
[ -x "$programs/vemora" ] || fail "vemora is not installed"
[ -x "$programs/Calendar/pellory" ] || fail "Calendar/pellory is not installed"
for file in Brand/brand.ini Brand/about.jpg Build/legend.jpg Build/checkoff.jpg Build/checkon.jpg \
    Config/empty.ico Config/checked.ico Help/index.html DB/food.db Sound/Buzz.wav \
    Sound/DrinkGulp.wav Sound/CalmSeaWaves.wav; do
    [ -s "$programs/$file" ] || fail "$file is not installed"
done
[ "$(find "$programs/Sound" -name '*.wav' | wc -l)" -eq 14 ] || fail "not every sound is installed"
for made in Data Log FTP Config/application.ini Calendar/DB Calendar/Projects; do
    [ ! -e "$programs/$made" ] || fail "$made of a staged run is installed"
done
[ "$(readlink "$prefix/bin/vemora")" = ../lib/vemora/vemora ] || fail "bin/vemora is not a link"
[ "$(readlink "$prefix/bin/pellory")" = ../lib/vemora/Calendar/pellory ] ||
    fail "bin/pellory is not a link"
if readelf -d "$programs/vemora" "$programs/Calendar/pellory" | grep -E 'R(UN)?PATH' |
    grep -qF "$build_dir"; then
    fail "an installed program looks for libraries in the build folder"
fi

# The desktop's files.
for id in example.quenlow.Vemora example.quenlow.Pellory; do
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon $id.svg"
    desktop-file-validate "$prefix/share/applications/$id.desktop" ||
        fail "$id.desktop is not valid"
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" > /dev/null ||
        fail "$id.metainfo.xml is not valid"
done
grep -qx 'Exec=vemora' "$prefix/share/applications/example.quenlow.Vemora.desktop" ||
    fail "the Vemora entry does not start vemora"
grep -qx 'Exec=pellory' "$prefix/share/applications/example.quenlow.Pellory.desktop" ||
    fail "the Pellory entry does not start pellory"

# Started through the links; --version needs no display.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
"${no_display[@]}" "$prefix/bin/vemora" --version | grep -q '^Vemora 3\.' ||
    fail "vemora --version"
"${no_display[@]}" "$prefix/bin/pellory" --version | grep -q '^Pellory 3\.' ||
    fail "pellory --version"

# A user who cannot write the program folder.
user_home="$work/home"
mkdir -p "$user_home/runtime"
chmod 700 "$user_home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$user_home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    chmod -R a-w "$programs"
fi
listing() { (cd "$programs" && find . -printf '%p %s %T@\n' | sort); }
before="$(listing)"
# A program that stops at a message box would wait for ever: it gets a minute.
run() {
    timeout 60 env -i PATH=/usr/bin:/bin HOME="$user_home" XDG_RUNTIME_DIR="$user_home/runtime" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@"
}
run XDG_DATA_HOME="$user_home/data" "${as_user[@]}" "$prefix/bin/vemora" \
    --screenshot "$user_home/vemora.png" --view eat || fail "the installed vemora did not start"
run XDG_DATA_HOME="$user_home/data" "${as_user[@]}" "$prefix/bin/pellory" \
    --screenshot "$user_home/pellory.png" || fail "the installed pellory did not start"
# Without XDG_DATA_HOME the data folder is ~/.local/share.
run "${as_user[@]}" "$prefix/bin/pellory" --screenshot "$user_home/pellory2.png" ||
    fail "the installed pellory did not start without XDG_DATA_HOME"

for file in vemora/Config/application.ini vemora/DB/food.db pellory/Config; do
    [ -e "$user_home/data/$file" ] || fail "no $file in the user's data folder"
done
for folder in vemora/Data/Notes vemora/Data/Sleep vemora/Log pellory/Projects/Summary \
    pellory/UserData; do
    [ -d "$user_home/data/$folder" ] || fail "no $folder in the user's data folder"
done
[ -d "$user_home/.local/share/pellory/Journal" ] || fail "no pellory folder in ~/.local/share"
for picture in vemora.png pellory.png; do
    [ -s "$user_home/$picture" ] || fail "no screenshot $picture"
done
[ "$(listing)" = "$before" ] || fail "a program wrote into the program folder"
echo "install tree and first start: ok"
