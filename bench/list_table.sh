#!/bin/bash
# The appearance window's folder and file lists on a folder of many names:
# the time from "Cambiar diseño" to the window shown, the median of `runs`
# runs, for each build given, side by side in one run (the builds take
# turns, so that the machine's load falls on all alike).
#
#   bench/list_table.sh FILES FOLDERS RUNS NAME=BENCH_LIST_OPEN...
#
# e.g. bench/list_table.sh 10000 10000 3 before=old/build-lists/bench_list_open \
#          after=build/bench/bench_list_open
set -u
files=$1 folders=$2 runs=$3
shift 3
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }
printf '| names | device ratio |'
for build in "$@"; do printf ' %s |' "${build%%=*}"; done
printf '\n|---|---|'
for build in "$@"; do printf -- '---|'; done
printf '\n'
for kind in plain marked; do
    for at in "1 QT_FONT_DPI=96" "1.25 QT_FONT_DPI=120" "2 QT_SCALE_FACTOR=2"; do
        ratio=${at%% *} setting=${at#* }
        declare -A times=()
        for ((i = 0; i < runs; ++i)); do
            for build in "$@"; do
                name=${build%%=*} program=${build#*=}
                t=$(env QT_QPA_PLATFORM=offscreen "$setting" "$program" --files "$files" --folders "$folders" \
                    --kind $kind 2>/dev/null | awk '{print $1}')
                times[$name]+="${t:-fail} "
            done
        done
        printf '| %s | %s |' "$kind" "$ratio"
        for build in "$@"; do
            name=${build%%=*}
            printf ' %s ms |' "$(echo ${times[$name]} | tr ' ' '\n' | median)"
        done
        printf '\n'
        unset times
    done
done
