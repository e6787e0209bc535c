#!/bin/bash
# On the current X server: starts the program and the empty window in turn,
# RUNS measured times each after one unmeasured start of each (to fill the
# disk cache), and prints the medians and the program's share of the empty
# window's figures. Usage: start_figures.sh RUNS WATCHER PROGRAM EMPTY_WINDOW
set -uo pipefail
runs=$1 watcher=$2
declare -A executable=([program]=$3 [empty]=$4)

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

start_once() {  # name, result file
    "$watcher" 882 451 "${executable[$1]}" >>"$2" || echo "start of ${executable[$1]} failed" >&2
}
for name in program empty; do start_once "$name" /dev/null; done
for ((run = 0; run < runs; run++)); do
    for name in program empty; do start_once "$name" "$results/$name"; done
done

median() {  # of the named figure in a result file
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
declare -A mapped frame rss
for name in program empty; do
    mapped[$name]=$(median mapped_ms "$results/$name")
    frame[$name]=$(median frame_ms "$results/$name")
    rss[$name]=$(median max_rss_kib "$results/$name")
done

echo "Start on Xvfb, no window manager; medians of $runs starts each"
printf '%-14s %14s %18s %16s\n' "" "mapped, ms" "first frame, ms" "peak RSS, MiB"
for name in program empty; do
    label=$([[ $name == program ]] && echo Livorada || echo "empty window")
    printf '%-14s %14s %18s %16s\n' "$label" "${mapped[$name]}" "${frame[$name]}" \
        "$(awk -v k="${rss[$name]}" 'BEGIN { printf "%.1f", k / 1024 }')"
done
awk -v pm="${mapped[program]}" -v em="${mapped[empty]}" -v pf="${frame[program]}" -v ef="${frame[empty]}" \
    -v pr="${rss[program]}" -v er="${rss[empty]}" 'BEGIN {
    printf "%-14s %13.2fx %17.2fx %+15.1f\n", "Livorada/empty", pm / em, pf / ef, (pr - er) / 1024
}'

# The machine's speed drifts during a run; a start of each, made back to back,
# sees the same speed, so the median of those pairs' ratios drifts least.
paired_ratio() {  # of the named figure
    if [[ $(wc -l <"$results/program") != $(wc -l <"$results/empty") ]]; then
        echo "n/a"
        return
    fi
    paste -d ' ' <(sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$results/program") \
                 <(sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$results/empty") |
        awk '{ print $1 / $2 }' | sort -n |
        awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else printf "%.2fx", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
printf '%-14s %14s %18s   (median of the starts made back to back)\n' "start by start" \
    "$(paired_ratio mapped_ms)" "$(paired_ratio frame_ms)"
echo "(targets: start below 1.6x the empty window, peak memory below its own + 15 MiB)"
