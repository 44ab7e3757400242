#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (model and windows).
# SANITIZE=1 builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${SANITIZE:-0}" = "1" ]; then
    build_dir="$here/build-asan"
    BUILD_TYPE=Debug "$here/scripts/setup.sh" "$build_dir" -DORGANIZER_SANITIZE=ON -DORGANIZER_BUILD_BENCH=OFF \
        -DORGANIZER_TEST_EACH_CASE=OFF
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build_dir="$here/build"
    "$here/scripts/setup.sh" "$build_dir"
fi

mkdir -p "$build_dir/xdg-runtime"
chmod 700 "$build_dir/xdg-runtime"
# Most tests spend their time waiting on windows, timers and the programs they start, not
# computing: four at a time per core keep the cores busy.
test_jobs=$(( $(nproc) * 4 ))
(cd "$build_dir" && ctest --output-on-failure -j "$test_jobs" --timeout 600)

# The model's tests again under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang,
# and a short run of every fuzz harness from its seeds.
if [ "${SANITIZE:-0}" != "1" ] && [ "${SKIP_FUZZ:-0}" != "1" ]; then
    fuzz_dir="$here/build-fuzz"
    cmake -S "$here" -B "$fuzz_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORGANIZER_BUILD_FUZZ=ON -DORGANIZER_BUILD_GUI=OFF -DORGANIZER_BUILD_BENCH=OFF \
        -DORGANIZER_TEST_EACH_CASE=OFF > /dev/null
    cmake --build "$fuzz_dir" -j "$(nproc)"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    (cd "$fuzz_dir" && ctest --output-on-failure -j "$(nproc)" --timeout 600)
fi
