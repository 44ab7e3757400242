#!/usr/bin/env bash
# Installs what is missing, builds, stages and starts Vemora from the staged program folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/stage/vemora" "$@"
