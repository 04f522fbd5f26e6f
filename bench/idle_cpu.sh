#!/bin/sh
# CPU use of the idle board under Xvfb: no round, and a round waiting for a
# letter, 30 s each, sampled from /proc after 6 s of warm-up; then the cost
# of one timer tick.
# Builds nothing: configure with -DPLINVORO_BENCH=ON and build the target
# bench_board_idle first.
#   bench/idle_cpu.sh [build-dir]
set -eu
# xvfb-run is needed here only.
bash "$(dirname "$0")/../scripts/install-deps" --bench
build=${1:-build}
prog="$build/bench/bench_board_idle"
[ -x "$prog" ] || { echo "missing $prog: build the target bench_board_idle" >&2; exit 1; }
hz=$(getconf CLK_TCK)
pidfile=$(mktemp)
# Its own settings folder: the user's settings are neither read nor written.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$pidfile" "$XDG_CONFIG_HOME"' EXIT

for state in idle round; do
    # The program prints its own figure; /proc gives the same span from outside.
    xvfb-run -a -s "-screen 0 1920x1080x24" \
        sh -c '"$0" "$@" & echo $! >"'"$pidfile"'"; wait $!' "$prog" --seconds 40 --state "$state" &
    runner=$!
    sleep 6
    pid=$(cat "$pidfile")
    t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 30
    t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    wait "$runner"
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$state" \
        'BEGIN { printf "state %s (/proc): %.2f s CPU in 30 s = %.2f %% of one core\n", s, (b - a) / hz, 100 * (b - a) / hz / 30 }'
done

for state in idle round; do
    xvfb-run -a -s "-screen 0 1920x1080x24" "$prog" --ticks 1000 --state "$state"
done
