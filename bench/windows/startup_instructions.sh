#!/bin/bash
# Instructions of one start of the program to its main window on screen and idle, against
# the baseline window, counted by callgrind: unlike times, the same on a busy machine. The
# settings go to a scratch folder (tips off); the cache is the user's unless XDG_CACHE_HOME
# is set, so a second run shows a start after the first.
#   xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bench/windows/startup_instructions.sh build/dev/bin
set -eu
bin=${1:?usage: startup_instructions.sh BIN_FOLDER}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config/titrava"
printf '[Options]\nShow%%20Tips%%20at%%20Startup=0\n' >"$scratch/config/titrava/titrava.conf"
export XDG_CONFIG_HOME="$scratch/config"

# Runs one program under callgrind until its window has been on screen for a while.
count() {
  local program=$1 title=$2 out="$scratch/$1.callgrind"
  valgrind --tool=callgrind --callgrind-out-file="$out" "$bin/$program" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    xwininfo -name "$title" 2>/dev/null | grep -q IsViewable && break
    sleep 0.2
  done
  sleep 6  # painted and idle, slow as valgrind is
  kill -TERM "$pid"
  wait "$pid" || true
  sed -n 's/^summary: //p' "$out"
}

baseline=$(count windows_startup_baseline Baseline)
program=$(count titrava Titrava)
echo "baseline $baseline titrava $program ratio $(awk "BEGIN { printf \"%.3f\", $program / $baseline }")"
