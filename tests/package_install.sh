#!/usr/bin/env bash
# The Debian package as a user gets it: made with CPack from this build,
# installed with dpkg -i, and `mirvak` started from PATH by a normal user in a
# terminal (tmux). The first start fills ~/.local/share/mirvak and says so,
# then walks a new station through its set-up (ESC passes over it, writing
# nothing); the main menu comes up and F10 ends with 0; UPGRADE and mvexport
# work on the same home.
# The package and the user are removed afterwards.
# Arguments: BINARY_DIR SOURCE_DIR. Needs root (it installs a package and adds
# a user): skipped otherwise, and when a mirvak package is installed already.
set -u
build=$1
skip() { echo "$1: skipped"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "not root"
for tool in dpkg dpkg-deb useradd userdel su tmux cpack; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -f "$build/CPackConfig.cmake" ] || skip "no CPackConfig.cmake in $build"
if dpkg-query -W -f='${Status}' mirvak 2>/dev/null | grep -q 'install ok installed' ||
  [ -e /usr/bin/mirvak ]; then
  skip "mirvak is installed on this machine already, and stays as it is"
fi

work=$(mktemp -d)
chmod 755 "$work"
sock=$work/tmux.sock
user=mvpkg$$
installed=no
cleanup() {
  tmux -S "$sock" kill-server 2>/dev/null
  [ "$installed" = yes ] && dpkg --purge mirvak >/dev/null 2>&1
  id "$user" >/dev/null 2>&1 && userdel -r "$user" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1"
  if [ -S "$sock" ]; then echo "--- the screen:"; tmux -S "$sock" capture-pane -p -J -t user; fi
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/mirvak_*.deb 2>/dev/null)
[ -f "$deb" ] || fail "no package made"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libncursesw6 libasound2 libstdc++6; do
  [[ $depends == *"$lib "* ]] || fail "the package does not depend on $lib: $depends"
done

installed=yes
dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg -i"; }
useradd -m -s /bin/sh "$user" || fail "useradd"
own=$(getent passwd "$user" | cut -d: -f6)/.local/share/mirvak
[ "$(su - "$user" -c 'command -v mirvak')" = /usr/bin/mirvak ] || fail "mirvak is not on the user's PATH"
[ "$(su - "$user" -c 'command -v WAKEIO')" = /usr/bin/WAKEIO ] || fail "WAKEIO is not on the user's PATH"

screen_text() { tmux -S "$sock" capture-pane -p -J -t user; }
wait_for() {  # extended regular expression; up to 15 s
  local i
  for i in $(seq 1 150); do
    if screen_text | grep -qE -- "$1"; then return 0; fi
    sleep 0.1
  done
  fail "the screen never showed /$1/"
}
tmux -S "$sock" -f /dev/null new-session -d -x 80 -y 25 -s user \
  "su - $user -c 'mirvak; echo \"ended with \$?\"'; sleep 60"
wait_for "Your contest files are in"
wait_for "~/.local/share/mirvak"
tmux -S "$sock" send-keys -t user Space
wait_for "Welcome 1/3: your station"
tmux -S "$sock" send-keys -t user Escape
wait_for "Main menu"
tmux -S "$sock" send-keys -t user F10
wait_for "ended with 0$"

for f in MIRVAK.OVR MV_ENG.HLP DATABASE/MIRVAK.DXC; do
  cmp -s "/usr/share/mirvak/$f" "$own/$f" || fail "$own/$f is not the shipped $f"
  [ "$(stat -c %U "$own/$f")" = "$user" ] || fail "$own/$f does not belong to $user"
done
[ ! -e /usr/share/mirvak/MIRVAK.INI ] || fail "the package ships a MIRVAK.INI"
[ ! -e "$own/MIRVAK.INI" ] || fail "ESC on the first start's questions wrote MIRVAK.INI"

# UPGRADE finds the same home: it converts the data file of a contest there.
su - "$user" -c "mkdir -p '$own/MV_C_144/MV050704'"
install -o "$user" -m 644 "$2/core/files/testdata/MV050704.DAT" "$own/MV_C_144/MV050704/"
upgrade=$(su - "$user" -c 'UPGRADE </dev/null; echo "ended with $?"' 2>&1)
if ! echo "$upgrade" | grep -qx "MV050704.DAT" ||
  [ "$(echo "$upgrade" | tail -2)" != "UPGRADE.LOG -> disk
ended with 0" ]; then
  fail "UPGRADE as $user did not convert the data file in $own: $upgrade"
fi

# mvexport finds that home too: the EDI of the contest, then its log check.
dat="$own/MV_C_144/MV050704/MV050704.DAT"
edi="$own/MV_C_144/MV050704/OZ1ABC_C.EDI"
exported=$(su - "$user" -c "mvexport edi '$dat' && mvexport check '$edi'" 2>&1) ||
  fail "mvexport as $user: $exported"
[ "$exported" = "$edi
$edi: passed the log check" ] || fail "mvexport as $user said: $exported"

dpkg --purge mirvak >/dev/null 2>&1 || fail "dpkg --purge"
installed=no
[ ! -e /usr/bin/mirvak ] && [ ! -e /usr/share/mirvak ] || fail "files left after dpkg --purge"
echo "package: installed, started by $user from PATH, home in ~/.local/share/mirvak, mvexport there, removed"
