#!/bin/bash
# Unpacks the program's package into a scratch root and runs the installed program from
# another working directory: --version, then offscreen through its windows with the driver
# library (driver.cpp), which opens the manual with F1, the periodic table and the data table,
# plots and quits.
#   run_installed.sh <folder of the .deb files> <driver library> <version>
set -euo pipefail
debs="$1"; driver="$2"; version="$3"
scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
mkdir -p "$root" "$scratch/elsewhere" "$scratch/config" "$scratch/cache"
dpkg-deb -x "$debs/titrava_${version}_amd64.deb" "$root"
cd "$scratch/elsewhere"

printed="$("$root/usr/bin/titrava" --version)"
[ "$printed" = "titrava $version" ] || { echo "FAILED: --version printed '$printed'" >&2; exit 1; }

status=0
output="$(env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" \
          LD_PRELOAD="$driver" \
          timeout 120 "$root/usr/bin/titrava" 2>&1)" || status=$?
echo "$output"
[ "$status" -eq 0 ] || { echo "FAILED: the program ended with status $status" >&2; exit 1; }
grep -q '^FAILED' <<<"$output" && exit 1
# The driver's last step ran, on the library of the package.
grep -qxF "chart library: $root/usr/lib/titrava/libKurvex.so" <<<"$output" ||
  { echo "FAILED: the data table did not plot on the package's chart library" >&2; exit 1; }
grep -qxF "extras module: $root/usr/lib/titrava/libtitrava-extras.so" <<<"$output" ||
  { echo "FAILED: the manual did not open through the package's extras module" >&2; exit 1; }
leftover="$(ls -A "$scratch/elsewhere")"
[ -z "$leftover" ] || { echo "FAILED: the program wrote into its working directory: $leftover" >&2; exit 1; }
echo "the installed program ran from $root/usr/bin/titrava"
