#!/usr/bin/env bash
# Installs what is missing, builds Titrava in Release, installs it under build/release/stage
# and starts it. Works from any current directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" build
cd "$root"

cmake --preset release >/dev/null
cmake --build --preset release --parallel "$(nproc)"
cmake --install build/release >/dev/null
exec "$root/build/release/stage/bin/titrava" "$@"
