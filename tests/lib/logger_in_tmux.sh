# Sourced by the scripts that run the real logger in a terminal (tmux) as an
# operator would. The script sets `bin` (the build's bin/ directory) and
# `session` (its tmux session name) before it sources this file.

# Exit 77 (skipped) without tmux or without the programs the build makes.
if ! command -v tmux > /dev/null; then
  echo "no tmux: skipped"
  exit 77
fi
for need in mirvak MIRVAK.OVR DATABASE/MIRVAK.DXC; do
  if [ ! -e "$bin/$need" ]; then
    echo "no $need in $bin: skipped"
    exit 77
  fi
done

work=$(mktemp -d)
sock=$work/tmux.sock  # a tmux server of our own
cleanup() {
  tmux -S "$sock" kill-server 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A home directory with the set-up component, the DXCC database and the help file.
home=$work/home
mkdir -p "$home/DATABASE"
cp "$bin/MIRVAK.OVR" "$home/"
cp "$bin/DATABASE/MIRVAK.DXC" "$home/DATABASE/"
cp "$bin"/*.HLP "$home/" 2> /dev/null

# One band (144 MHz) and a contest's test defaults: reports, serials and
# locators, one point per km.
one_band_contest() {
  printf 'SetupBands=C\r\n' > "$home/MIRVAK.INI"
  printf '%s\r\n' OwnCall=OK1KHL OwnWWL=JO70FD RSTUsed=1 QSOUsed=1 WWLUsed=1 WWLType=Normal \
    QSOCalcMethod=1 > "$home/MIRVAK.DEF"
}

# Starts the logger on the home in an 80 x 25 window; its exit code is shown
# when it ends.
start_logger() {
  tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 25 -s "$session" \
    "env MIRVAK='$home' TZ=UTC '$bin/mirvak'; echo \"mirvak ended: \$?\"; sleep 60"
  tmux -S "$sock" set-option -g escape-time 10 > /dev/null
}

screen_text() { tmux -S "$sock" capture-pane -p -t "$session"; }
keys() { tmux -S "$sock" send-keys -t "$session" "$@"; }
fail() {
  echo "FAIL: $1"
  echo "--- the screen:"
  screen_text
  exit 1
}
# Waits up to 15 s for the screen to show an extended regular expression.
wait_for() {
  local i
  for i in $(seq 1 150); do
    if screen_text | grep -qE -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed /$1/"
}
