#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo lists from the program's running windows,
# into docs/screenshots (published at TITRAVA_SCREENSHOT_BASE_URL for each release):
#   scripts/screenshots.sh [build bin folder, default build/dev/bin]
# Needs a dev build, xvfb-run and ImageMagick (scripts/install-deps.sh test).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(realpath "${1:-$root/build/dev/bin}")"
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
screen=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${screen[@]}" bash "$root/tests/windows/shots.sh" "$bin" "$bin" "$shots/windows"
"${screen[@]}" bash "$root/tests/windows/classic/data_table/shots.sh" "$bin" "$shots/data_table"

out="$root/docs/screenshots"
mkdir -p "$out"
# Without the files' own dates, so that a picture changes only when the window does.
convert "$shots/windows/main.png" -strip "$out/main-window.png"
convert "$shots/windows/properties.png" -strip "$out/periodic-table.png"
convert "$shots/data_table/period4-melting.png" -strip "$out/data-table.png"
ls -l "$out"
