#!/bin/bash
# On the current X server: the start figures of start_figures.sh with 0, 100,
# 1,000 and 5,000 top-level windows of another program on the server (made by
# foreign_windows), the programs' starts interleaved at each count as there.
# The program's first frame over the heading window's at each count shows
# what the windows cost it (the heading window does not look at them).
# Usage: busy_desktop.sh RUNS WATCHER FOREIGN_WINDOWS NAME=PROGRAM [NAME=PROGRAM...]
set -uo pipefail
runs=$1 watcher=$2 maker=$3
shift 3
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
for count in 0 100 1000 5000; do
    coproc windows { "$maker" "$count"; }
    read -r ready <&"${windows[0]}"
    if [[ "$ready" != ready ]]; then
        echo "foreign_windows did not make $count windows" >&2
        exit 1
    fi
    echo "--- $count foreign windows"
    bash "$here/start_figures.sh" "$runs" "$watcher" "$@"
    exec {windows[1]}>&-
    wait "$windows_PID"
done
