#!/bin/bash
# Runs lintian on both packages: any error or warning that no override explains fails.
# Every override must follow a comment that gives its reason.
#   lintian.sh <folder of the .deb files> <folder of the override files>
set -euo pipefail
debs="$1"; overrides="$2"
for file in "$overrides"/*; do
  [ -f "$file" ] || continue
  # An override line whose previous line is no comment has no reason.
  awk '!/^#/ && NF && prev !~ /^#/ { bad = 1; print FILENAME ": " $0 " has no reason" }
       { prev = $0 } END { exit bad }' "$file"
done
lintian --fail-on error,warning --display-level '>=warning' --show-overrides "$debs"/*.deb
