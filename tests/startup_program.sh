#!/usr/bin/env bash
# The logger's start-up, run as a real process. A refusal writes its message
# to standard output and ends with exit code 1 before the screen is touched;
# a normal end (F10 in the main menu) gives 0. Then a first start of an
# installed copy, which fills a home of the user's own and says where it is.
# Arguments: BINARY_DIR SOURCE_DIR. The parts that need a terminal use tmux
# and are left out without it.
set -u
bin=$1/bin
fail=0
check() {  # name, expected exit code, expected output, command...
  local name=$1 code=$2 expected=$3; shift 3
  local got status
  got=$("$@" </dev/null 2>&1); status=$?
  if [ "$status" -ne "$code" ]; then echo "FAIL $name: exit code $status, not $code"; fail=1; fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name:"; echo " expected: $expected"; echo " got:      $got"; fail=1
  fi
}
work=$(mktemp -d)
sock=$work/tmux.sock  # a tmux server of our own
cleanup() {
  tmux -S "$sock" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"

check "root directory" 1 "Mirvak must not be installed in the root directory - program aborted" \
  env MIRVAK=/ "$bin/mirvak"
check "missing module" 1 "MIRVAK.OVR missing - program aborted" \
  env MIRVAK="$work/home" "$bin/mirvak"
check "no such home" 1 "Could not locate Mirvak files - program aborted
Try change directory to the Mirvak main directory" \
  env MIRVAK="$work/nowhere" "$bin/mirvak"

# A module file that is no module.
printf 'not a module' > "$work/home/MIRVAK.OVR"
got=$(env MIRVAK="$work/home" "$bin/mirvak" </dev/null 2>&1); status=$?
if [ "$status" -ne 1 ] || [ "$(echo "$got" | head -1)" != "MIRVAK.OVR cannot be loaded - program aborted" ]; then
  echo "FAIL broken module: exit code $status, output: $got"; fail=1
fi

# Without a usable DXCC database no QSO could be complete: the program says
# what is wrong and ends before the main menu.
cp "$bin/MIRVAK.OVR" "$work/home/"
check "no DATABASE directory" 1 "DATABASE directory missing - program aborted" \
  env MIRVAK="$work/home" "$bin/mirvak"
mkdir "$work/home/DATABASE"
check "no DXCC database" 1 "DATABASE/MIRVAK.DXC missing - program aborted" \
  env MIRVAK="$work/home" "$bin/mirvak"
printf 'broken' > "$work/home/DATABASE/MIRVAK.DXC"
check "broken DXCC database" 1 "DATABASE/MIRVAK.DXC holds no DXCC prefixes - program aborted" \
  env MIRVAK="$work/home" "$bin/mirvak"

if ! command -v tmux >/dev/null; then
  echo "no tmux: the checks in a terminal are skipped"
  exit $fail
fi
if [ ! -e "$bin/DATABASE/MIRVAK.DXC" ]; then
  echo "no DATABASE/MIRVAK.DXC in $bin: the checks in a terminal are skipped"
  exit $fail
fi
cp "$bin/DATABASE/MIRVAK.DXC" "$work/home/DATABASE/"

screen_text() { tmux -S "$sock" capture-pane -p -J -t "$1"; }
# Waits up to 15 s for a window to show an extended regular expression.
wait_for() {  # window, expression
  local i
  for i in $(seq 1 150); do
    if screen_text "$1" | grep -qE -- "$2"; then return 0; fi
    sleep 0.1
  done
  echo "FAIL $1: the screen never showed /$2/"; screen_text "$1"
  fail=1
  return 1
}
# Starts a command in a new 80 x 25 window that tells its exit code at the end.
start() {  # window, command
  tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 25 -s "$1" \
    "$2; echo \"ended with \$?\"; sleep 60"
}

# A terminal that cannot place the cursor is refused like an unknown one.
start dumb "env MIRVAK='$work/home' TERM=dumb '$bin/mirvak'"
wait_for dumb 'ended with 1' &&
  wait_for dumb '^Mirvak needs a terminal of at least 80 x 25: terminal type "dumb" cannot place the cursor$'

# A normal end. The home has no set-up yet: ESC passes over the first start's
# questions and leads to the main menu.
start normal "env MIRVAK='$work/home' '$bin/mirvak'"
wait_for normal "Welcome 1/3" && tmux -S "$sock" send-keys -t normal Escape &&
  wait_for normal "Main menu" && tmux -S "$sock" send-keys -t normal F10 && wait_for normal 'ended with 0$'

# Installed under a prefix that holds no module beside the program: the first
# start fills ~/.local/share/mirvak from ../share/mirvak and says so.
prefix=$work/usr
mkdir -p "$prefix/bin" "$prefix/share/mirvak/DATABASE"
cp "$bin/mirvak" "$prefix/bin/"
cp "$bin/MIRVAK.OVR" "$bin"/*.HLP "$prefix/share/mirvak/"
cp "$bin/DATABASE/MIRVAK.DXC" "$prefix/share/mirvak/DATABASE/"
start installed "env -u MIRVAK -u XDG_DATA_HOME HOME='$work/user' '$prefix/bin/mirvak'"
if wait_for installed "Your contest files are in" && wait_for installed "~/.local/share/mirvak"; then
  tmux -S "$sock" send-keys -t installed Space
  wait_for installed "Welcome 1/3" && tmux -S "$sock" send-keys -t installed Escape &&
    wait_for installed "Main menu" && tmux -S "$sock" send-keys -t installed F10 &&
    wait_for installed 'ended with 0$'
fi
own=$work/user/.local/share/mirvak
for f in MIRVAK.OVR MV_ENG.HLP DATABASE/MIRVAK.DXC; do
  if ! cmp -s "$prefix/share/mirvak/$f" "$own/$f"; then echo "FAIL installed: $f not in $own"; fail=1; fi
done
exit $fail
