#!/usr/bin/env bash
# What each background picture costs the game: bench_picture_files writes
# photos of the sizes cameras write and files made to cost as much as their
# kind can; bench_picture_load loads each at the board's start and as a pick
# in the appearance window, on an offscreen screen of the given size. One
# row a file: the time, whether it was taken, the process's peak resident
# memory, and what the board keeps after the start beyond what it takes
# with no picture.
#
#   bench/picture_table.sh [BUILD_DIR [SCREEN]]      (SCREEN: 1920x1080 unless given)
#
# PICTURE_LOADER=path runs another build's bench_picture_load on the same
# files (the one of an earlier commit, for a before-and-after table).
set -euo pipefail
build=${1:-build}
screen=${2:-1920x1080}
cmake --build "$build" --target bench_picture_files bench_picture_load >/dev/null
loader=${PICTURE_LOADER:-$build/bench/bench_picture_load}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_picture_files" "$work/pictures"
printf '{"screens": [{"name": "bench", "x": 0, "y": 0, "width": %d, "height": %d}]}\n' \
    "${screen%x*}" "${screen#*x}" >"$work/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"

# "start-up: 12.3 ms, taken, shown 800x600, resident 40.1 MB, peak 52.0 MB"
field() { sed -n "s/.*$1 \([0-9.x]*\).*/\1/p"; }
load() { "$loader" "$1" "$2" 2>/dev/null || echo "failed"; }

base=$(load --startup - | field resident)
echo "screen $screen; the board with no picture: resident $base MB"
printf '| %-44s | %7s | %-30s | %-24s |\n' file MB "start-up: time, outcome, peak" "kept" 
for f in "$work"/pictures/*.jpg; do
    size=$(awk -v b="$(stat -c %s "$f")" 'BEGIN { printf "%.1f", b / 1048576 }')
    start=$(load --startup "$f")
    pick=$(load --pick "$f")
    outcome() { echo "$1" | sed -n 's/^[a-z-]*: \([0-9.]* ms\), \([a-z]*\),.*/\1 \2/p'; }
    kept=$(awk -v r="$(echo "$start" | field resident)" -v b="$base" 'BEGIN { printf "%+.1f MB", r - b }')
    printf '| %-44s | %7s | %-30s | %-24s |\n' "$(basename "$f")" "$size" \
        "$(outcome "$start"), $(echo "$start" | field peak) MB" "$kept"
    printf '| %-44s | %7s | %-30s | %-24s |\n' "  as a pick" "" \
        "$(outcome "$pick"), $(echo "$pick" | field peak) MB" ""
done
