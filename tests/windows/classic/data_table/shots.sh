#!/bin/bash
# Screenshots of the data table window after Plot!, under Xvfb:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tests/windows/classic/data_table/shots.sh <build bin folder> <out folder>
# A period-4 element with a property that has negative and positive values (the test
# table's record 6 holds n - 30), then two plots of the shipped table.
set -euo pipefail
# The geometry is in device-independent pixels; the screen image in the screen's own.
crop() {
  local f="${QT_SCALE_FACTOR:-1}"
  echo "$1" | awk -F'[x+]' -v f="$f" '{ printf "%dx%d+%d+%d", $1*f, $2*f, $3*f, $4*f }'
}
bin="$1"; out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
export XDG_CONFIG_HOME="$(mktemp -d)"
# ZOOM=200 (percent) lays the classic windows out at that zoom, as the View menu does.
if [ -n "${ZOOM:-}" ]; then
  mkdir -p "$XDG_CONFIG_HOME/titrava"
  printf '[View]\nZoom=%s\n' "$ZOOM" > "$XDG_CONFIG_HOME/titrava/titrava.conf"
fi
fixture="$(mktemp -d)"; cp "$here/data/elements.dat" "$fixture/"
shipped="$(mktemp -d)"; cp "$here/../../../../data/elements.dat" "$shipped/"
shot() {
  local name="$1" folder="$2" element="$3" property="$4" how="${5:-}"
  "$bin/data_table_showcase" "$folder" "$element" "$property" $how > "$out/$name.geometry" &
  local pid=$!
  sleep 2
  import -window root "$out/screen.png"
  convert "$out/screen.png" -crop "$(crop "$(head -1 "$out/$name.geometry")")" +repage "$out/$name.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -f "$out/$name.geometry"
}
shot properties "$shipped" 26 -
shot period4-negative "$fixture" 26 "3rd ionisation energy /eV"
shot period4-melting "$shipped" 26 "Melting point /K"
shot period2-affinity "$shipped" 7 "Electron affinity /eV"
shot period6-missing "$shipped" 80 "Young's modulus /GPa"
shot period4-melting-scrolled "$shipped" 26 "Melting point /K" scrolled
shot period4-menu "$shipped" 26 "Melting point /K" menu
rm -f "$out/screen.png"
