#!/usr/bin/env bash
# The layer check: silent on the real tree, and on a small planted tree it
# names each include of a layer above and each system header outside
# platform/, and nothing else.
set -u
src=$2
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$("$src/scripts/check_layers.sh" "$src" 2>&1); then
  echo "FAIL the real tree:"; echo "$out"; fail=1
fi

mkdir -p "$work"/{platform/fake,text,screen,core/model,logger/entry,setup,tools/nxb,bench}
plant() { printf '%s\n' "${@:2}" > "$work/$1"; }
# Allowed: includes of lower layers and of the own one, system headers in platform/.
plant platform/tty.cpp '#include <termios.h>' '#include <sys/ioctl.h>' '#include "platform/tty.h"'
plant platform/fake/fake_disk.h '#include <sys/stat.h>'
plant text/pad.cpp '#include <string>' '#include "platform/clock.h"'
plant logger/entry/loop.cpp '#include "core/model/qso.h"' '#include "screen/window.h"'
plant setup/config.cpp '#include "logger/entry/logger_state.h"' '#include "setup/config.h"'
plant tools/nxb/main.cpp '#include "tools/nxb/nxb_program.h"' '#include <cstdio>'
plant bench/any_bench.cpp '#include "setup/config.h"' '#include <unistd.h>'
# Violations.
plant core/model/band_log.cpp '#include <vector>' '#include "logger/entry/entry_state.h"'
plant screen/window.cpp '  #  include <unistd.h>'
plant text/split.h '#include "screen/page.h"'
plant setup/nxb_menu.cpp '#include "tools/nxb/nxb_program.h"'
plant tools/nxb/convert.cpp '#include <sys/stat.h>' '#include "setup/config.h"'
plant logger/entry/keys.cpp '#include <curses.h>'

expected="core/model/band_log.cpp:2: core/ includes logger/, which is not below it
logger/entry/keys.cpp:1: logger/ includes the system header <curses.h>; only platform/ may
screen/window.cpp:1: screen/ includes the system header <unistd.h>; only platform/ may
setup/nxb_menu.cpp:1: setup/ includes tools/, which is not below it
text/split.h:1: text/ includes screen/, which is not below it
tools/nxb/convert.cpp:1: tools/ includes the system header <sys/stat.h>; only platform/ may
tools/nxb/convert.cpp:2: tools/ includes setup/, which is not below it"
got=$("$src/scripts/check_layers.sh" "$work" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then echo "FAIL planted tree: exit code 0"; fail=1; fi
if [ "$got" != "$expected" ]; then
  echo "FAIL planted tree:"; diff <(echo "$expected") <(echo "$got"); fail=1
fi
exit $fail
