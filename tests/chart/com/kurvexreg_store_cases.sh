#!/bin/bash
# kurvexreg and the registration store it cannot, or must not, simply replace.
# usage: kurvexreg_store_cases.sh <kurvexreg> <library> <scratch folder>
set -u
tool=$1 library=$2 folder=$3
failures=0
rm -rf "$folder" && mkdir -p "$folder" || exit 1

# expect <name> <exit status> <text the output must hold> -- <command...>
expect() {
  local name=$1 status=$2 text=$3
  shift 4
  local out
  out=$("$@" 2>&1)
  local got=$?
  if [[ $got != "$status" || $out != *"$text"* ]]; then
    echo "FAIL $name: status $got, output: $out"
    failures=$((failures + 1))
  else
    echo "ok   $name: $out"
  fi
}

store=$folder/store/registry.ini
mkdir -p "$folder/store"
export KURVEX_REGISTRY_DIR=$folder/store

# A malformed store: the cause and its line, and the file left alone.
printf '; made by hand\n[A]\n@=x\nno equals sign\n' >"$store"
cp "$store" "$folder/expected"
expect "parse error" 1 "$store: line 4: value outside a key or without '='" -- \
  "$tool" register "$library"
cmp -s "$store" "$folder/expected" || { echo "FAIL the malformed store was changed"; failures=$((failures + 1)); }

# A read-only store is refused and keeps its text and its mode.
printf '[A]\n@=x\n' >"$store"
chmod 0444 "$store"
cp "$store" "$folder/expected"
expect "read-only store" 1 "$store: the registration store is read-only" -- \
  "$tool" register "$library"
cmp -s "$store" "$folder/expected" || { echo "FAIL the read-only store was changed"; failures=$((failures + 1)); }
[[ $(stat -c %a "$store") == 444 ]] || { echo "FAIL the read-only store was made writable"; failures=$((failures + 1)); }
rm -f "$store"

# A store that is a symbolic link is written through: the link stays, its target is updated.
mkdir -p "$folder/elsewhere"
printf '[Kept]\n@=yes\n' >"$folder/elsewhere/real.ini"
chmod 0640 "$folder/elsewhere/real.ini"
ln -s ../elsewhere/real.ini "$store"
expect "symbolic link" 0 "registered" -- "$tool" register "$library"
[[ -L $store ]] || { echo "FAIL the link was replaced by a plain file"; failures=$((failures + 1)); }
grep -q 'prjKurvex.Kurvex' "$folder/elsewhere/real.ini" && grep -q '^\[Kept\]' "$folder/elsewhere/real.ini" ||
  { echo "FAIL the link's target was not updated"; failures=$((failures + 1)); }
[[ $(stat -c %a "$folder/elsewhere/real.ini") == 640 ]] || { echo "FAIL the target's mode changed"; failures=$((failures + 1)); }
rm -f "$store"

# A link to nothing is refused rather than guessed at.
ln -s ../nowhere/real.ini "$store"
expect "dangling link" 1 "is a symbolic link to ../nowhere/real.ini, which does not exist" -- \
  "$tool" register "$library"
rm -f "$store"

# Without HOME and XDG_CONFIG_HOME nothing is written into the current folder.
mkdir -p "$folder/cwd"
expect "no HOME" 1 "there is no place for the registration store" -- \
  bash -c 'cd "$1" && exec env -u HOME -u XDG_CONFIG_HOME -u KURVEX_REGISTRY_DIR "$2" register "$3"' \
  _ "$folder/cwd" "$tool" "$library"
expect "relative HOME" 1 "there is no place for the registration store" -- \
  bash -c 'cd "$1" && exec env -u KURVEX_REGISTRY_DIR HOME=. XDG_CONFIG_HOME=cfg "$2" register "$3"' \
  _ "$folder/cwd" "$tool" "$library"
[[ -z $(ls -A "$folder/cwd") ]] || { echo "FAIL something was written into the current folder"; failures=$((failures + 1)); }

(( failures == 0 )) && rm -rf "$folder"
exit $(( failures > 0 ))
