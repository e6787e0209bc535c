#!/bin/bash
# On the current X server: how often each named program wakes while it sits
# idle with a text topic shown (its text field focused by a click) and with
# the join form shown (its name field focused), once the text cursor has had
# time to rest and the start's work has ended: the context switches of all
# its threads over a minute, from /proc. Prints one line a program and view: "wake-ups a minute=N".
# Usage: idle_wakeups.sh [SECONDS] NAME=PROGRAM [NAME=PROGRAM...]
set -uo pipefail
seconds=60
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
# The cursor rests ten seconds after the last click, and the threads of Qt's
# pool end thirty seconds after their last work; the minute counted follows.
settle=40

switches() {  # pid: each thread's context switches so far, "tid count" a line
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print tid, sum + 0 }' \
            "$task/status" 2>/dev/null
    done
}

window_of() {  # pid: its shown window, waiting for it at most 30 s
    for _ in $(seq 300); do
        local window
        window=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1)
        [[ -n "$window" ]] && { echo "$window"; return 0; }
        sleep 0.1
    done
    return 1
}

# Places on the main window: a topic's caption in the menu, a spot in the
# topic text, the join form's name field.
text_topic=(40 156) topic_text=(300 200) join_topic=(40 426) name_field=(500 140)

click_at() {  # window, x, y (on the window)
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

measure() {  # name, program, view, clicks...
    local name=$1 program=$2 view=$3
    shift 3
    "$program" & local pid=$!
    local window
    if ! window=$(window_of "$pid"); then
        echo "$name ($view): no window" >&2
        kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
        return
    fi
    sleep 2
    while (($# >= 2)); do click_at "$window" "$1" "$2"; sleep 1; shift 2; done
    sleep "$settle"
    local before after
    before=$(switches "$pid")
    sleep "$seconds"
    after=$(switches "$pid")
    # A thread that ended meanwhile counts from nought; one begun, all its own.
    local woken
    woken=$(awk 'NR == FNR { was[$1] = $2; next } { sum += $2 - ($1 in was ? was[$1] : 0) } END { print sum + 0 }' \
        <(echo "$before") <(echo "$after"))
    echo "$name ($view): wake-ups a minute=$((woken * 60 / seconds))"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
}

for pair in "$@"; do
    name=${pair%%=*} program=${pair#*=}
    measure "$name" "$program" "text topic" "${text_topic[@]}" "${topic_text[@]}"
    measure "$name" "$program" "join form" "${join_topic[@]}" "${name_field[@]}"
done
