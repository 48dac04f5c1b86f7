#!/bin/bash
# Builds the manual from its sources with no network, as the build does: the windows' pictures,
# a draft, the help window's pictures, the help file. Into a scratch folder.
#   build_offline.sh <manual_pictures> <qhelpgenerator> <docs/manual> <program folder>
#                    <window picture>... -- <help window picture>...
set -euo pipefail
pictures="$1"; generator="$2"; sources="$3"; program="$4"
shift 4
windows=(); help=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do windows+=("$1"); shift; done
[ $# -gt 0 ] && shift
help=("$@")
if ! unshare -rn true 2>/dev/null; then
  echo "this system allows no network namespace for an unprivileged user: skipped"
  exit 77
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
offline() { unshare -rn "$@"; }
manual() {  # manual <pictures folders> <work folder> <help file>
  offline cmake -DQHELPGENERATOR="$generator" -DPAGES="$sources/en" \
                -DCONTENTS="$sources/contents.txt" -DSTYLE="$sources/manual.css" \
                -DPICTURES="$1" -DWORK="$2" -DOUTPUT="$3" -P "$sources/build_manual.cmake"
}
# Only a loopback interface, and it down: any fetch could only fail.
offline sh -c 'test "$(tail -n +3 /proc/net/dev | cut -d: -f1 | tr -d " ")" = lo'
offline "$pictures" "$program" - "$scratch/windows" "${windows[@]}"
manual "$scratch/windows" "$scratch/draft" "$scratch/draft.qch"
offline "$pictures" "$program" "$scratch/draft.qch" "$scratch/help" "${help[@]}"
manual "$scratch/windows;$scratch/help" "$scratch/final" "$scratch/titrava.qch"
test -s "$scratch/titrava.qch"
echo "the manual was built with no network: $(stat -c %s "$scratch/titrava.qch") bytes"
