#!/usr/bin/env bash
# Installs what is missing, builds Titrava in Release, installs it under build/release/stage
# and starts it. Works from any current directory.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" build

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTITRAVA_TESTS=OFF \
      -DCMAKE_INSTALL_PREFIX="$build/stage" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build" >/dev/null

program="$build/stage/bin/titrava"
if [ ! -x "$program" ]; then
  echo "Titrava's libraries are built; the program's windows are not part of this build yet."
  exit 0
fi
exec "$program" "$@"
