#!/bin/bash
# Unpacks both packages into a scratch root, builds the development package's example host
# with find_package(Kurvex) against it and runs it, and runs the packaged kurvexreg.
#   build_host.sh <folder of the .deb files> <C++ compiler>
set -euo pipefail
debs="$1"; cxx="$2"
scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
mkdir -p "$root"
for deb in "$debs"/*.deb; do dpkg-deb -x "$deb" "$root"; done
fail() { echo "FAILED: $*" >&2; exit 1; }

example="$root/usr/share/doc/libkurvex-dev/examples/kurvex-host"
cmake -S "$example" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$root/usr" -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
grep -qxF "Kurvex_DIR:PATH=$root/usr/lib/cmake/Kurvex" "$scratch/build/CMakeCache.txt" ||
  fail "find_package(Kurvex) did not find the unpacked package"
cmake --build "$scratch/build" >/dev/null
printed="$("$scratch/build/kurvex_host")"
echo "$printed"
[ "$printed" = "a Kurvex control of $root/usr/lib/titrava/libKurvex.so with 5 points" ] ||
  fail "the example host printed '$printed'"

info="$("$root/usr/bin/kurvexreg" info "$root/usr/lib/titrava/libKurvex.so")"
grep -q 'method SetPointValue' <<<"$info" || fail "kurvexreg info printed no members"
echo "kurvexreg info: $(wc -l <<<"$info") lines"
