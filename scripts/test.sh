#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (model and windows).
# SANITIZE=1 builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ "${SANITIZE:-0}" = "1" ]; then
    build_dir="$here/build-asan"
    BUILD_TYPE=Debug "$here/scripts/setup.sh" "$build_dir" -DORGANIZER_SANITIZE=ON -DORGANIZER_BUILD_BENCH=OFF
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
    build_dir="$here/build"
    "$here/scripts/setup.sh" "$build_dir"
fi

mkdir -p "$build_dir/xdg-runtime"
chmod 700 "$build_dir/xdg-runtime"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 600
