#!/bin/bash
# Builds the static Qt the portable folder is linked against, from Debian's
# own qt6-base source package (the same Qt version and Debian patches as the
# shared Qt the package build uses), with only what the program uses, and
# installs it into a cache folder outside the clone:
#   ${XDG_CACHE_HOME:-~/.cache}/livorada/qt-static-VERSION-HASH
# where HASH is of the configure options; a folder made before is reused.
# Prints that folder. The source comes through `apt-get source`, from deb-src
# entries made from the machine's own apt sources, in an apt configuration of
# its own: the system's apt is left as it is. The build-dependencies are the
# set-up's "portable" list (scripts/setup.sh portable).
# LIVORADA_QT_JOBS sets the build's parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" portable >&2

# What the program uses and nothing else. Each feature it needs is asked
# for with -feature-..., so that configure stops with an error when its
# libraries are missing, where it would otherwise leave it out quietly (the
# AT-SPI bridge, whose absence hides the program from screen readers).
options=(
    -static -release -optimize-size -no-pch
    -nomake examples -nomake tests -nomake benchmarks -nomake manual-tests -nomake minimal-static-tests
    -no-icu -no-opengl -no-feature-vulkan -no-feature-egl -no-feature-eglfs -no-feature-linuxfb
    -no-feature-directfb -no-feature-kms -no-feature-gbm -no-feature-vnc -no-feature-tslib
    -no-feature-libinput -no-feature-evdev -no-feature-mtdev -no-feature-gtk3 -no-feature-cups
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-opengl -no-feature-openssl -no-feature-libudev
    -no-feature-jpeg -no-feature-gif -no-feature-zstd -no-feature-brotli -no-feature-journald
    -no-feature-syslog -no-feature-slog2 -no-feature-lttng -no-feature-etw
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion -system-freetype
    -feature-xcb -feature-xcb-xlib -feature-xkbcommon -feature-xkbcommon-x11 -feature-fontconfig
    -feature-dbus-linked -feature-accessibility -feature-accessibility-atspi-bridge
    -feature-glib -feature-xcb-sm -feature-png -feature-widgets -feature-testlib
)
# The input contexts (compose, IBus) are plugins built with the features
# above; the program imports them by name (see CMakeLists.txt).

cache="${XDG_CACHE_HOME:-$HOME/.cache}/livorada"
version="$(dpkg-query -W -f='${source:Version}' libqt6core6 2>/dev/null || true)"
if [[ -z "$version" ]]; then
    version="$(apt-cache policy qt6-base-dev | sed -n 's/^ *Candidate: *//p')"
fi
upstream="${version%%+*}"
upstream="${upstream%%-*}"
hash="$(printf '%s\n' "$version" "${options[@]}" | sha256sum | cut -c1-12)"
prefix="$cache/qt-static-$upstream-$hash"
if [[ -f "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache/qt-static-work-$hash"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/source"

# The machine's apt sources with deb-src in the place of deb, both forms:
# deb822 (*.sources) stanzas and one-line entries (sources.list, *.list).
sources="$work/apt/sources.list"
: >"$sources"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f "$file" ]] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$sources"
done
deb822="$work/apt/parts/machine.sources"
: >"$deb822"
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f "$file" ]] || continue
    awk '
        /^[[:space:]]*$/ { if (stanza != "" && binary) print stanza "\n"; stanza = ""; binary = 0; next }
        /^#/ { next }
        /^Types:/ { binary = ($0 ~ /[[:space:]]deb([[:space:]]|$)/); stanza = stanza "Types: deb-src\n"; next }
        { stanza = stanza $0 "\n" }
        END { if (stanza != "" && binary) print stanza }
    ' "$file" >>"$deb822"
done
if [[ ! -s "$sources" && ! -s "$deb822" ]]; then
    echo "build-static-qt.sh: no apt sources found on this machine" >&2
    exit 1
fi

apt_options=(
    -o "Dir::Etc::SourceList=$sources"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "Debug::NoLocking=true"
    -o "APT::Sandbox::User=$(id -un)"
)
echo "== Qt $version source, from the machine's apt sources" >&2
apt-get "${apt_options[@]}" update -q >&2
(cd "$work/source" && apt-get "${apt_options[@]}" source -q "qt6-base=$version" >&2)
src="$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)"
if [[ -z "$src" || ! -x "$src/configure" ]]; then
    echo "build-static-qt.sh: apt-get source gave no qt6-base source folder" >&2
    exit 1
fi

echo "== configuring Qt $upstream static into $prefix" >&2
mkdir -p "$work/build"
(cd "$work/build" && "$src/configure" -prefix "$prefix" "${options[@]}" >&2)
echo "== building Qt" >&2
cmake --build "$work/build" --parallel "${LIVORADA_QT_JOBS:-$(nproc)}" >&2
cmake --install "$work/build" >&2
printf '%s\n' "$version" "${options[@]}" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
