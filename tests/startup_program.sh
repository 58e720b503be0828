#!/usr/bin/env bash
# The logger's start-up refusals, run as a real process: message on standard
# output, exit code 0, before the screen is touched.
set -u
bin=$1/bin
fail=0
check() {  # name, expected output, command...
  local name=$1 expected=$2; shift 2
  local got status
  got=$("$@" </dev/null 2>&1); status=$?
  if [ "$status" -ne 0 ]; then echo "FAIL $name: exit code $status"; fail=1; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name:"; echo " expected: $expected"; echo " got:      $got"; fail=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"

check "root directory" "Mirvak must not be installed in the root directory - program aborted" \
  env MIRVAK=/ "$bin/mirvak"
check "missing module" "MIRVAK.OVR missing - program aborted" \
  env MIRVAK="$work/home" "$bin/mirvak"
check "no such home" "Could not locate Mirvak files - program aborted
Try change directory to the Mirvak main directory" \
  env MIRVAK="$work/nowhere" "$bin/mirvak"

# An empty DXCC table skips the menu: the program ends at once with exit code 0.
cp "$bin/MIRVAK.OVR" "$work/home/"
check "empty DXCC table" "" env MIRVAK="$work/home" TERM=dumb "$bin/mirvak"
exit $fail
