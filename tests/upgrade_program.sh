#!/usr/bin/env bash
# Runs UPGRADE as a user would: its exit codes, the usage for arguments, a FIFO
# named like a data file (it must not hang the run), the kept original, and a
# link planted at UPGRADE.LOG. Arguments: BINARY_DIR SOURCE_DIR.
set -uo pipefail
bin="$(realpath "$1")/bin"
program=$bin/UPGRADE
database=$bin/DATABASE/MIRVAK.DXC
if [[ ! -x $program || ! -f $database ]]; then
  echo "no UPGRADE or DATABASE/MIRVAK.DXC in $1: skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
say_fail() { echo "FAIL $*"; fail=1; }

home=$work/home
mkdir -p "$home/DATABASE" "$home/MV_C_144/MV930605" "$home/MV_C_144/MV930606" "$work/start"
cp "$database" "$home/DATABASE/"
data=$home/MV_C_144/MV930605/MV930605.DAT
printf 'MVDAT;2;Old contest\r\nDL1ABC;JN58TD;;N;Y;N;N;;N;1;1;999999;1;0;1;0;0;0;0;1\r\n19930605;1412;G4ABC;59;1;59;1;;IO91WM;100;0;;;;\r\n' > "$data"
cp "$data" "$work/original.DAT"
mkfifo "$home/MV_C_144/MV930606/MV930606.DAT"
cd "$work/start"

# run EXPECTED_EXIT ARGS...: runs UPGRADE with a time limit, output in out.txt.
run() {
  local want=$1
  shift
  MIRVAK=${MIRVAK_HOME:-$home} timeout 30 "$program" "$@" </dev/null >out.txt 2>&1
  local status=$?
  [ "$status" -eq 124 ] && say_fail "UPGRADE $*: still running after 30 s"
  [ "$status" -eq "$want" ] || say_fail "UPGRADE $*: exit code $status, expected $want"
}

# Arguments: --help is answered, anything else refused; nothing is converted.
run 0 --help
head -n 1 out.txt | grep -qx 'Usage: UPGRADE' || say_fail "--help: $(head -n 1 out.txt)"
run 2 --bogus
head -n 2 out.txt | tr '\n' '|' | grep -qx 'UPGRADE: unknown argument --bogus|Usage: UPGRADE|' ||
  say_fail "--bogus: $(head -n 2 out.txt)"
[ ! -e UPGRADE.LOG ] || say_fail "a refused run made UPGRADE.LOG"
cmp -s "$data" "$work/original.DAT" || say_fail "a refused run changed the data file"

# A link planted at UPGRADE.LOG is refused and not written through.
printf 'not a log\n' > "$work/victim"
ln -s "$work/victim" UPGRADE.LOG
run 1
grep -qx "Runtime error: cannot create $work/start/UPGRADE.LOG: not a regular file" out.txt ||
  say_fail "planted link: $(cat out.txt)"
[ "$(cat "$work/victim")" = "not a log" ] || say_fail "the link's target was written"
cmp -s "$data" "$work/original.DAT" || say_fail "the data file changed after the refusal"
rm UPGRADE.LOG

# A whole run: the FIFO is passed over, the old file converted and its original kept.
run 0
[ "$(tail -n 1 out.txt)" = "UPGRADE.LOG -> disk" ] || say_fail "normal end: $(tail -n 1 out.txt)"
[ "$(head -n 1 "$data")" = $'[Mirvak Data]\r' ] || say_fail "the data file was not converted"
cmp -s "$home/MV_C_144/MV930605/MV930605.BAK" "$work/original.DAT" ||
  say_fail "the original was not kept as MV930605.BAK"
grep -q $'^   Original kept as MV930605.BAK\r$' UPGRADE.LOG || say_fail "log: $(cat UPGRADE.LOG)"
grep -q 'MV930606' UPGRADE.LOG && say_fail "the FIFO was taken for a data file"
[ -p "$home/MV_C_144/MV930606/MV930606.DAT" ] || say_fail "the FIFO is gone"

# A home directory that does not exist.
MIRVAK_HOME=$work/nowhere run 1
grep -qx "Runtime error: cannot change to the Mirvak directory $work/nowhere" out.txt ||
  say_fail "missing home: $(cat out.txt)"

[ $fail -eq 0 ] && echo "upgrade program: all checks passed"
exit $fail
