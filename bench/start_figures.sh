#!/bin/bash
# On the current X server: starts each named program in turn, RUNS measured
# times each after one unmeasured start of each (to fill the disk cache), and
# prints the medians, then the first program's figures as ratios to each of
# the others, start by start (the machine's speed drifts during a run; starts
# made back to back see the same speed, so the median of their ratios drifts
# least). Also serves an A/B of two builds: name both, then the yardsticks.
# Usage: start_figures.sh RUNS WATCHER NAME=PROGRAM [NAME=PROGRAM...]
set -uo pipefail
runs=$1 watcher=$2
shift 2
names=() executables=()
for pair in "$@"; do
    names+=("${pair%%=*}")
    executables+=("${pair#*=}")
done

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

start_once() {  # index, result file
    "$watcher" 882 451 "${executables[$1]}" >>"$2" || echo "start of ${executables[$1]} failed" >&2
}
for i in "${!names[@]}"; do start_once "$i" /dev/null; done
for ((run = 0; run < runs; run++)); do
    for i in "${!names[@]}"; do start_once "$i" "$results/$i"; done
done

figures() {  # the named figure of one program, one start a line
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$results/$2"
}
median() {  # of numbers, one a line
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# The median of the first program's figure over another's, start by start.
paired_ratio() {  # figure, other index
    if [[ $(wc -l <"$results/0") != $(wc -l <"$results/$2") ]]; then
        echo "n/a"
        return
    fi
    paste -d ' ' <(figures "$1" 0) <(figures "$1" "$2") | awk '{ print $1 / $2 }' | median |
        awk '{ printf "%.2fx", $1 }'
}
paired_difference_mib() {  # figure, other index
    paste -d ' ' <(figures "$1" 0) <(figures "$1" "$2") | awk '{ print ($1 - $2) / 1024 }' | median |
        awk '{ printf "%+.1f", $1 }'
}

echo "Start on Xvfb, no window manager; medians of $runs starts each"
printf '%-22s %12s %17s %15s %15s %8s\n' "" "mapped, ms" "first frame, ms" "settled, ms" "peak RSS, MiB" "paints"
for i in "${!names[@]}"; do
    printf '%-22s %12s %17s %15s %15s %8s\n' "${names[$i]}" "$(figures mapped_ms "$i" | median)" \
        "$(figures frame_ms "$i" | median)" "$(figures settled_ms "$i" | median)" \
        "$(figures max_rss_kib "$i" | median | awk '{ printf "%.1f", $1 / 1024 }')" "$(figures paints "$i" | median)"
done
echo "${names[0]} to each, start by start (median of the ratios of starts made back to back):"
for ((i = 1; i < ${#names[@]}; i++)); do
    printf '  %-20s %12s %17s %15s %15s\n' "/ ${names[$i]}" "$(paired_ratio mapped_ms "$i")" \
        "$(paired_ratio frame_ms "$i")" "$(paired_ratio settled_ms "$i")" "$(paired_difference_mib max_rss_kib "$i")"
done
echo "(paints: those in the 300 ms from the first frame on, the first frame among them)"
