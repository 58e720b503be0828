#!/usr/bin/env bash
# How often the idle logger wakes, and how much CPU it takes, while it waits
# on the entry screen for the operator's next key.
#
# Starts the real `mirvak` in tmux on a demo home of its own, goes to the
# entry screen (main menu 1, the band, the comment, the operator), lets it
# settle, then counts over SECONDS seconds:
#   - wakeups: the process's voluntary plus involuntary context switches
#     (/proc/PID/status, summed over its threads), each a return from sleep;
#   - CPU: user plus system time from /proc/PID/stat, as a share of the time.
# Prints one line of figures and fails (exit 1) when the logger wakes more
# than MAX_WAKEUPS times a second or takes MAX_CPU percent or more.
#
# Usage: bench/idle_wakeups.sh [BINARY_DIR] [SECONDS]
#   BINARY_DIR  the build directory whose bin/ holds mirvak, MIRVAK.OVR and
#               DATABASE/MIRVAK.DXC (default build-dev)
# Environment: MAX_WAKEUPS (default 2 a second), MAX_CPU (default 0.1 %).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build-dev}/bin
seconds=${2:-20}
max_wakeups=${MAX_WAKEUPS:-2}
max_cpu=${MAX_CPU:-0.1}

session=idle
. "$here/tests/lib/logger_in_tmux.sh"
# The demo station (three bands, 144 MHz first).
cp "$here"/data/demo/* "$home/"
start_logger

wait_for "Main menu"
keys 1
wait_for "144 MHz"
keys C  # 144 MHz
wait_for "Contest comment"
keys Enter
wait_for "Operator callsign"
keys Enter
wait_for "Total-points"

pid=$(pgrep -n -x -P "$(tmux -S "$sock" display-message -p -t idle '#{pane_pid}')" mirvak ||
  pgrep -n -f "^$bin/mirvak")
[ -n "$pid" ] || { echo "FAIL: no mirvak process"; exit 1; }

switches() {  # voluntary + involuntary context switches of every thread
  cat /proc/"$pid"/task/*/status 2> /dev/null |
    awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
cpu_ticks() {  # user + system time in clock ticks (fields 14 and 15)
  sed 's/^.*) //' /proc/"$pid"/stat | awk '{ print $12 + $13 }'
}

sleep 2  # let the screen and the terminal settle
s0=$(switches)
t0=$(cpu_ticks)
n0=$(date +%s.%N)
sleep "$seconds"
s1=$(switches)
t1=$(cpu_ticks)
n1=$(date +%s.%N)
screen_text | grep -q "Total-points" || { echo "FAIL: the entry screen went away"; exit 1; }
# Sleeping is no excuse for a stale clock: it shows the minute of now (UTC).
clock_ok() { screen_text | sed -n 2p | grep -q "$(date -u +%H.%M)\$"; }
clock_ok || { sleep 1; clock_ok; } || { echo "FAIL: the clock is not at $(date -u +%H.%M)"; screen_text | sed -n 2p; exit 1; }

hz=$(getconf CLK_TCK)
awk -v s=$((s1 - s0)) -v t=$((t1 - t0)) -v a="$n0" -v b="$n1" -v hz="$hz" \
  -v maxw="$max_wakeups" -v maxc="$max_cpu" 'BEGIN {
    span = b - a
    w = s / span
    c = 100 * t / hz / span
    printf "idle entry screen over %.1f s: %d wakeups (%.2f a second), CPU %.3f %%\n", span, s, w, c
    if (w > maxw || c >= maxc) {
      printf "FAIL: at most %s wakeups a second and under %s %% CPU wanted\n", maxw, maxc
      exit 1
    }
  }'
