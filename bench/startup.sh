#!/bin/bash
# Start-up time and peak memory of the game, each against an empty Qt
# Widgets window started the same way, in one run on one private Xvfb
# display. Run by hand.
#
# Start-up: from just before the process is started to the moment its first
# window is mapped and viewable on the display (polled with xdotool, a few
# milliseconds a poll). Peak memory: the maximum resident set size that
# /usr/bin/time reports, for the empty window shown for a moment and for a
# whole game played through the real windows with xdotool.
#
#   bench/startup.sh [runs]          builds into $BUILD_DIR (build-bench)
#
set -euo pipefail

bench_dir=$(cd "$(dirname "$0")" && pwd)
cd "$bench_dir/.."
# Xvfb, xdotool, ImageMagick and /usr/bin/time are needed here only.
bash scripts/install-deps --bench
runs=${1:-10}
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DPLINVORO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target plinvoro bench_empty_window >/dev/null
game=$build/app/plinvoro
empty=$build/bench/bench_empty_window

# A display of our own, and a settings folder that is not the user's.
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

now_us() { echo $(($(date +%s%N) / 1000)); }

# Microseconds from the start of the program to its window named $2 being viewable.
time_to_window() {
    local prog=$1 name=$2 start end pid
    start=$(now_us)
    "$prog" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$prog ended before its window showed" >&2; exit 1; }
    done
    end=$(now_us)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $((end - start))
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : int((a[NR/2] + a[NR/2+1]) / 2)}'; }

# One warm-up run of each, then the two alternate so that both see the same
# state of the machine.
time_to_window "$empty" '^bench_empty_window$' >/dev/null
time_to_window "$game" '^Inicio$' >/dev/null
: >"$work/empty.txt"
: >"$work/game.txt"
for _ in $(seq "$runs"); do
    time_to_window "$empty" '^bench_empty_window$' >>"$work/empty.txt"
    time_to_window "$game" '^Inicio$' >>"$work/game.txt"
done
e=$(median <"$work/empty.txt")
g=$(median <"$work/game.txt")
echo "start-up to first window, median of $runs runs:"
printf '  empty Qt Widgets window  %7.1f ms   (runs: %s)\n' "$(echo "$e / 1000" | bc -l)" "$(tr '\n' ' ' <"$work/empty.txt" | awk '{for(i=1;i<=NF;i++) printf "%.0f ", $i/1000}')"
printf '  game, splash window      %7.1f ms   (runs: %s)\n' "$(echo "$g / 1000" | bc -l)" "$(tr '\n' ' ' <"$work/game.txt" | awk '{for(i=1;i<=NF;i++) printf "%.0f ", $i/1000}')"
printf '  ratio game / empty       %7.2f\n' "$(echo "$g / $e" | bc -l)"

# ---------------------------------------------------------------- memory

# Runs "$@" under /usr/bin/time, drives it with the function named in
# $driver, and prints the peak resident set size in KiB.
peak_rss() {
    local driver=$1 report=$work/time.txt tpid pid
    shift
    /usr/bin/time -f '%M' -o "$report" "$@" >/dev/null 2>&1 &
    tpid=$!
    pid=
    for _ in $(seq 200); do
        pid=$(pgrep -P "$tpid" || true)
        [[ -n $pid ]] && break
        sleep 0.01
    done
    [[ -n $pid ]] || { echo "could not start $*" >&2; exit 1; }
    "$driver" "$pid"
    kill "$pid" 2>/dev/null || true
    wait "$tpid" 2>/dev/null || true
    tail -n 1 "$report"
}

drive_empty() {
    window_of '^bench_empty_window$' >/dev/null
    sleep 1
}

source "$bench_dir/drive_game.sh"

m_empty=$(peak_rss drive_empty "$empty")
m_game=$(peak_rss drive_game "$game")
echo "peak resident memory:"
echo "  empty Qt Widgets window  $((m_empty / 1024)) MiB ($m_empty KiB)"
echo "  game, a whole round      $((m_game / 1024)) MiB ($m_game KiB)"
printf '  ratio game / empty       %7.2f\n' "$(echo "$m_game / $m_empty" | bc -l)"
