#!/bin/bash
# Builds the Debian packages from the build tree's install rules into a folder of their own:
#   build_packages.sh <cpack> <CPackConfig.cmake> <out folder> <version>
set -euo pipefail
cpack="$1"; config="$2"; out="$3"; version="$4"
rm -rf "$out"
"$cpack" --config "$config" -B "$out"
for package in titrava libkurvex-dev; do
  test -f "$out/${package}_${version}_amd64.deb" || { echo "no ${package}_${version}_amd64.deb" >&2; exit 1; }
done
