#!/bin/bash
# kurvexreg killed at random instants, many times over, in a few lanes at once: no temporary
# file of the store is left beside it, and the store always parses.
# usage: kurvexreg_kills.sh <kurvexreg> <library> <scratch folder> [kills] [lanes]
set -u
tool=$1 library=$2 folder=$3 kills=${4:-500} lanes=${5:-5}
rm -rf "$folder" && mkdir -p "$folder" || exit 1
export KURVEX_REGISTRY_DIR=$folder/store
# A pipe no one writes to: "read -t" on it waits without starting a process.
mkfifo "$folder/clock" && exec 3<>"$folder/clock" || exit 1

# One undisturbed run shows how long a registration takes; kills are spread over that time.
start=$EPOCHREALTIME
"$tool" register "$library" >/dev/null || { echo "the first registration failed"; exit 1; }
span_us=$(( (${EPOCHREALTIME/./} - ${start/./}) ))
(( span_us > 0 )) || span_us=1000

leftovers() { find "$folder/store" -mindepth 1 ! -name registry.ini | wc -l; }

lane() {
  local i pid delay
  for ((i = 0; i < kills / lanes; ++i)); do
    "$tool" register "$library" >/dev/null 2>&1 &
    pid=$!
    delay=$(( (RANDOM * 32768 + RANDOM) % span_us ))
    read -t "$(printf '0.%06d' "$delay")" -u 3
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}
for ((l = 0; l < lanes; ++l)); do
  lane &
done
wait

# Each run removes what an earlier killed one left, so at most each lane's last kill remains.
before=$(leftovers)
if (( before > lanes )); then
  echo "$before temporary files after $kills kills:"; ls -la "$folder/store"; exit 1
fi
"$tool" register "$library" >/dev/null || { echo "registration after the kills failed"; exit 1; }
after=$(leftovers)
if (( after != 0 )); then
  echo "temporary files left after a clean run:"; ls -la "$folder/store"; exit 1
fi
echo "$(( kills / lanes * lanes )) kills in $lanes lanes over ${span_us} us runs; $before temporary left before the last clean run, none after"
rm -rf "$folder"
