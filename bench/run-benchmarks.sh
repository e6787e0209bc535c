#!/bin/bash
# Prints the program's speed and memory figures: its start on an X server of
# its own beside two yardsticks (an empty Qt window of the same size, and that
# window with one heading in the brochure's font), then in-process the main
# window's topic switch (a 100 KB text, 4 MB texts of ordinary lines and of one
# line, and 16 MiB of line ends), scrolling those, and menu hover. The start is
# taken twice: with the fonts installed here, and with the 400 and more of
# Debian's fonts-noto-core added (fetched through apt into the build folder and
# named to fontconfig there, so nothing is installed). Then the start from a
# stick, cold and warm (bench/cold_start.sh; as root only, else it says so).
# On a busy desktop: the start beside 0 to 5,000 windows of another program.
# Figures only: it never fails on a slow result. Usage: bench/run-benchmarks.sh [RUNS]   (25 starts by default)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-25}"
"$root/scripts/setup.sh" bench

build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target Livorada empty_window heading_window start_watcher foreign_windows ui_timings >/dev/null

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
start_figures

# The machine's own fonts and fonts-noto-core's, named to fontconfig.
many_fonts="$build/many-fonts"
if [[ ! -f "$many_fonts/fonts.conf" ]]; then
    rm -rf "$many_fonts"
    mkdir -p "$many_fonts"
    if (cd "$many_fonts" && apt-get download fonts-noto-core >/dev/null 2>&1); then
        dpkg-deb -x "$many_fonts"/fonts-noto-core_*.deb "$many_fonts/root"
        cat >"$many_fonts/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$many_fonts/cache</cachedir>
  <include>/etc/fonts/fonts.conf</include>
  <dir>$many_fonts/root/usr/share/fonts</dir>
</fontconfig>
EOF
        # Without a cache, every start would read all the font files; it is
        # kept here, the first folder for caches named.
        FONTCONFIG_FILE="$many_fonts/fonts.conf" fc-cache >/dev/null 2>&1 || true
    fi
fi
echo
if [[ -f "$many_fonts/fonts.conf" ]]; then
    echo "With $(FONTCONFIG_FILE="$many_fonts/fonts.conf" fc-list | wc -l) fonts installed (fonts-noto-core added):"
    FONTCONFIG_FILE="$many_fonts/fonts.conf" start_figures
else
    echo "(no start figures with 400+ fonts: apt-get could not fetch fonts-noto-core)"
fi

echo
echo "On a busy desktop: top-level windows of another program on the X server"
"$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/busy_desktop.sh" "$runs" \
    "$build/bench/start_watcher" "$build/bench/foreign_windows" Livorada="$build/program/Livorada" \
    "heading window"="$build/bench/heading_window" || true
echo "(target: the first frame's ratio to the heading window at 5,000 windows at most 1.05x the one at none)"

echo
"$root/tests/support/with-xvfb" dbus-run-session -- bash "$root/bench/cold_start.sh" "$runs" "$build/bench/start_watcher" \
    Livorada="$build/program/Livorada" "heading window"="$build/bench/heading_window" || true
echo "(targets: at most 1 MiB read before the first frame at read-ahead 128 KiB, 2 MiB at 2560 KiB, at most"
echo " 12 reads; cold first frame at most 1.10x the warm one)"

echo
echo "Main window in-process (offscreen platform)"
QT_QPA_PLATFORM=offscreen "$build/bench/ui_timings" || true
echo "(targets: a topic switch to the 100 KB text below 5 ms, to any text of up to 16 MiB well under"
echo " a second, a scroll step below 16 ms, 1,000 moves below 100 ms)"
