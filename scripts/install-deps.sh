#!/usr/bin/env bash
# Installs the Debian packages that Titrava needs and that are missing.
#   install-deps.sh build   what building and running the program needs
#   install-deps.sh test    that, plus the test, sanitizer and fuzzing tools
set -euo pipefail

build_pkgs=(g++ make cmake pkg-config qt6-base-dev libgl-dev libxkbcommon-dev
            qt6-svg-dev             # plots saved as SVG
            librsvg2-bin scdoc      # the PNG icons and the manual pages, made at build time
            qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools libqt6help6
            libqt6sql6-sqlite       # the in-program manual: its help generator, engine and index
            fonts-dejavu-core       # the manual's pictures of the windows, taken at build time
            dpkg-dev file)          # cpack's Debian packages: dpkg-shlibdeps finds their dependencies
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format python3
           xvfb xauth libx11-dev imagemagick
           desktop-file-utils appstream lintian
           libcsv-dev              # tests read exported CSV back through an independent parser
           bodr python3-periodictable python3-pymatgen   # sources that regenerate elements.dat
           python3-matplotlib      # source of the colour maps
           kalzium-data)           # a packaged list of element names our names are checked against

case "${1:-build}" in
  build) wanted=("${build_pkgs[@]}") ;;
  test) wanted=("${build_pkgs[@]}" "${test_pkgs[@]}") ;;
  *) echo "usage: $0 [build|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run_root=()
elif command -v sudo >/dev/null 2>&1; then
  run_root=(sudo)
else
  echo "error: these packages are missing and this user can neither run apt-get as root nor use sudo:" >&2
  echo "  ${missing[*]}" >&2
  echo "Ask an administrator to run: apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${run_root[@]}" apt-get update -qq
"${run_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
