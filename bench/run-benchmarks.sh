#!/bin/bash
# Prints the program's speed and memory figures: its start on an X server of
# its own beside two yardsticks (an empty Qt window of the same size, and that
# window with one heading in the brochure's font), then in-process the main
# window's topic switch (a 100 KB text, 4 MB texts of ordinary lines and of one
# line, and 16 MiB of line ends), scrolling those, and menu hover; a topic
# text's time and memory by its size, from 1 KiB to 16 MiB; pastes; and the
# program's wake-ups a minute at rest. The start is
# taken twice: with the machine's own fonts, and with the 400 and more of
# Debian's fonts-noto-core added (one of the bench's packages). Then the start from a
# stick, cold and warm (bench/cold_start.sh; as root only, else it says so).
# The portable folder (scripts/make-portable.sh: linked against a static Qt)
# is measured beside today's program: its size and its archive's, its start
# against today's program and the heading window, start by start, and its
# cold start, reading everything it needs from the stick.
# On a busy desktop: the start beside 0 to 5,000 windows of another program.
# Figures only: it never fails on a slow result. Usage: bench/run-benchmarks.sh [RUNS]   (25 starts by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-25}"
"$root/scripts/setup.sh" bench

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Livorada empty_window heading_window start_watcher foreign_windows \
    ui_timings text_memory paste_timings >/dev/null

# Both programs start alike: on X, with the same locale, and on a D-Bus session
# of their own as on a desktop (where Qt looks for the accessibility bus).
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# Qt wants a private runtime folder; without one it warns at every start.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
start_figures() {
    "$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/start_figures.sh" "$runs" \
        "$build/bench/start_watcher" Livorada="$build/program/Livorada" \
        "empty window"="$build/bench/empty_window" "heading window"="$build/bench/heading_window" || true
    echo "(targets: first and settled frame at most 1.10x the heading window; peak memory at most its own"
    echo " + 6 MiB; one paint)"
}
# fonts-noto-core comes with the bench's packages: the machine's own fonts are
# those without it, the noto folder rejected to fontconfig.
own_fonts="$build/own-fonts"
mkdir -p "$own_fonts"
cat >"$own_fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><glob>/usr/share/fonts/truetype/noto/*</glob></rejectfont></selectfont>
</fontconfig>
EOF
echo "With the machine's $(FONTCONFIG_FILE="$own_fonts/fonts.conf" fc-list | wc -l) fonts:"
FONTCONFIG_FILE="$own_fonts/fonts.conf" start_figures
echo
echo "With $(fc-list | wc -l) fonts installed (fonts-noto-core added):"
start_figures

# The portable folder, unpacked from its archive.
archive="$(bash "$root/scripts/make-portable.sh")"
portable="$build/portable-folder"
rm -rf "$portable"
mkdir -p "$portable"
tar --extract --gzip --file "$archive" --directory "$portable"
portable_program="$(echo "$portable"/livorada-*-portable/Livorada)"
echo
echo "The portable folder (static Qt): folder $(du -sb "$(dirname "$portable_program")" | awk '{ printf "%.1f MB", $1 / 1e6 }'),"\
     "archive $(stat -c %s "$archive" | awk '{ printf "%.1f MB", $1 / 1e6 }');"\
     "today's program folder $(du -sb "$build/program" | awk '{ printf "%.1f MB", $1 / 1e6 }')"
"$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/start_figures.sh" "$runs" \
    "$build/bench/start_watcher" "portable folder"="$portable_program" Livorada="$build/program/Livorada" \
    "heading window"="$build/bench/heading_window" || true
echo "(targets: at most 16 MB as a folder and 8 MB as an archive; first frame at least 1.10x faster than"
echo " today's program, peak memory at least 8 MiB lower)"

echo
echo "On a busy desktop: top-level windows of another program on the X server"
"$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/busy_desktop.sh" "$runs" \
    "$build/bench/start_watcher" "$build/bench/foreign_windows" Livorada="$build/program/Livorada" \
    "heading window"="$build/bench/heading_window" || true
echo "(target: the first frame's ratio to the heading window at 5,000 windows at most 1.05x the one at none)"

echo
"$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/cold_start.sh" "$runs" "$build/bench/start_watcher" \
    Livorada="$build/program/Livorada" "heading window"="$build/bench/heading_window" \
    "portable folder"="$portable_program" || true
echo "(targets: at most 1 MiB read before the first frame at read-ahead 128 KiB, 2 MiB at 2560 KiB, at most"
echo " 12 reads; cold first frame at most 1.10x the warm one; the portable folder, which reads its Qt from"
echo " the stick too, at most 6 MiB in at most 60 reads at 128 KiB)"

echo
echo "Main window in-process (offscreen platform)"
QT_QPA_PLATFORM=offscreen "$build/bench/ui_timings" || true
echo "(targets: a topic switch to the 100 KB text below 5 ms, to any text of up to 16 MiB well under"
echo " a second, a scroll step below 16 ms, 1,000 moves below 100 ms)"

echo
echo "A topic text by its size, in-process (offscreen platform), one process a size: click to painted,"
echo "and the resident memory it adds after the first and the second showing, and at its peak"
for bytes in 1024 16384 262144 1048576 4194304 16777216; do
    QT_QPA_PLATFORM=offscreen "$build/bench/text_memory" "$bytes" 2>/dev/null || true
done
echo "(targets: 16 MiB no slower than before; at most 3x its size added once shown twice, and no peak above that)"

echo
echo "Pastes of 1 MiB into a multi-line field, in-process (offscreen platform)"
QT_QPA_PLATFORM=offscreen "$build/bench/paste_timings" 2>/dev/null || true

echo
echo "Wake-ups at rest, a text topic or the join form shown (the cursor rests 10 s after the last click)"
"$root/tests/support/with-xvfb" --wm dbus-run-session -- bash "$root/bench/idle_wakeups.sh" \
    Livorada="$build/program/Livorada" 2>/dev/null || true
echo "(target: at most one a minute)"
