#!/usr/bin/env bash
# What each background picture costs the game: bench_picture_files writes
# photos of the sizes cameras write, every encoding cameras, phones and
# editors use at 24 and 32 megapixels, and files made to cost as much as
# their kind can; bench_picture_load loads each as the board's start does
# (the settings file names it), on an offscreen screen of the given size.
# One row a file: for each build, the time of the load, whether the picture
# was taken, and the whole process's peak resident memory (from
# /usr/bin/time, so that the loader of any build can be measured).
#
#   bench/picture_table.sh [BUILD_DIR [SCREEN [NAME-PART]]]
#       SCREEN: 1600x1200 unless given; NAME-PART: only the files whose
#       names hold it
#
# PICTURE_LOADERS="name=path ..." measures other builds' bench_picture_load
# on the same files, side by side with this one (for a before-and-after
# table: the loaders of earlier commits). PICTURE_MODE=--pick loads each as
# a pick in the appearance window instead.
set -euo pipefail
build=${1:-build}
screen=${2:-1600x1200}
only=${3:-}
mode=${PICTURE_MODE:---startup}
cmake --build "$build" --target bench_picture_files bench_picture_load >/dev/null
loaders=(${PICTURE_LOADERS:-} "now=$build/bench/bench_picture_load")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_picture_files" "$work/pictures" $only
printf '{"screens": [{"name": "bench", "x": 0, "y": 0, "width": %d, "height": %d}]}\n' \
    "${screen%x*}" "${screen#*x}" >"$work/screen.json"
export QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json"

# One load: "12.3 ms taken 52 MB". The loaders of earlier builds print
# "start-up: board Load 12.3 ms, light blue, ..." or
# "start-up: 12.3 ms, taken, ..."; a blue light is a picture taken.
load() {
    local out peak
    out=$(/usr/bin/time -f 'peak %M' "$1" "$mode" "$2" 2>&1) || {
        echo "failed"
        return
    }
    peak=$(echo "$out" | sed -n 's/^peak \([0-9]*\)$/\1/p')
    echo "$out" | sed -n 's/^[a-z-]*: [a-zA-Z ]*\([0-9.]* ms\), \(light \)\{0,1\}\([a-z]*\),.*/\1 \3/p' |
        sed 's/ blue$/ taken/; s/ red$/ refused/' | tr '\n' ' '
    awk -v k="$peak" 'BEGIN { printf "%.0f MB\n", k / 1024 }'
}

echo "screen $screen, $mode; whole-process peak with no picture:"
for l in "${loaders[@]}"; do
    echo "  ${l%%=*}: $(load "${l#*=}" - | sed 's/.* \([0-9]* MB\)$/\1/')"
done
header="| file | MB |"
rule="|---|---|"
for l in "${loaders[@]}"; do
    header+=" ${l%%=*}: time, outcome, peak |"
    rule+="---|"
done
echo "$header"
echo "$rule"
for f in "$work"/pictures/*.jpg; do
    row="| $(basename "$f" .jpg) | $(awk -v b="$(stat -c %s "$f")" 'BEGIN { printf "%.1f", b / 1048576 }') |"
    for l in "${loaders[@]}"; do
        row+=" $(load "${l#*=}" "$f") |"
    done
    echo "$row"
done
