#!/usr/bin/env bash
# WAKEIO as a user runs it: its messages word for word on standard output and
# exit code 0, for command lines that touch no port (the ports themselves are
# tested in the library's tests, on a pseudo-terminal).
# Arguments: BINARY_DIR SOURCE_DIR.
set -u
program=$1/bin/WAKEIO
fail=0
check() {
  local expected=$1
  shift
  local got
  got=$("$program" "$@"; echo "exit $?")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: WAKEIO $*"
    diff <(echo "$expected") <(echo "$got")
    fail=1
  fi
}
check "
Mirvak initialise port utility
Syntax: WAKEIO PortType PortNumber

   e.g. WAKEIO S 2, for COM 2
        WAKEIO P 1, for LPT 1
exit 0"
check "
Mirvak initialise port utilityInvalid PortType
exit 0" X 1
check "
Mirvak initialise port utilityInvalid PortNumber
exit 0" S 0
check "
Mirvak initialise port utilityInvalid PortNumber
exit 0" SERIAL 5
exit $fail
