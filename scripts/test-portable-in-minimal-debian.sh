#!/bin/bash
# Tries the portable archive where readers are: in a fresh minimal Debian
# (debootstrap --variant=minbase, the suite given: bookworm, trixie) with only
# a desktop's base packages (X11/xcb, xkbcommon, fontconfig, freetype, a
# font, glib with its MIME database, D-Bus, AT-SPI, xdg-utils; no Qt, no GL),
# it unpacks the archive into a folder with spaces and Cyrillic in its name,
# checks that the loader there finds every library of the executable and no
# Qt, and runs the whole-program tests of a test build (scripts/test.sh
# makes one in build/test) against it: each test's X server, D-Bus session
# and recording desktop stay on this machine, shared into the system through
# /tmp; the program runs inside it (tests/packaging/run-in-system.sh). They
# check the first screen against the program's pictures pixel by pixel, a
# text topic, the join form's hand-over to the mail program, the chooser
# opening a document, the accessible tree read over AT-SPI and a second
# start refused. Whatever happens, the system is removed afterwards. Needs
# root.
# Usage: sudo bash scripts/test-portable-in-minimal-debian.sh SUITE ARCHIVE [TEST_BUILD]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The whole-program tests that run there, each with the test functions it
# runs (all when none is named): the first screen pixel by pixel against the
# pictures and a second copy refused, the text topics, the join form's
# hand-over to the mail program, the chooser.
checks=(
    "tst_e2e_window sizePlaceAndPictures secondCopyRefused"
    "tst_e2e_menu textTopics"
    "tst_e2e_join sendThroughMailProgram"
    "tst_e2e_documents"
)

if [[ "${1:-}" == --inside ]]; then
    # In a mount namespace of its own (below): every mount ends with it.
    system="$2" folder="$3" build="$4"
    mount -t proc proc "$system/proc"
    for point in dev dev/pts dev/shm tmp; do
        mkdir -p "$system/$point"
        mount --bind "/$point" "$system/$point"
    done
    program_dir="$build/program"
    mkdir -p "$system$program_dir"
    mount --bind "$folder" "$system$program_dir"
    mount -o remount,ro,bind "$system$program_dir"
    mount --bind "$repo/tests/packaging/run-in-system.sh" "$program_dir/Livorada"
    export LIVORADA_SYSTEM="$system"
    # The accessibility bus's socket goes there too, where the program sees it.
    XDG_RUNTIME_DIR="$(mktemp -d /tmp/livorada-runtime.XXXXXX)"
    export XDG_RUNTIME_DIR
    failed=()
    for check in "${checks[@]}"; do
        read -r -a words <<<"$check"
        echo "== ${words[*]}"
        QT_QPA_PLATFORM=xcb LANG=C.UTF-8 ARTEFACTS_DIR="$build/artefacts/minimal-system" \
            timeout 600 "$repo/tests/support/with-xvfb" "$build/tests/e2e/${words[0]}" "${words[@]:1}" \
            || failed+=("${words[0]}")
    done
    echo "== the accessible tree, over AT-SPI"
    LANG=C.UTF-8 timeout 300 "$repo/tests/support/with-xvfb" dbus-run-session -- \
        /usr/bin/python3 "$repo/tests/accessibility/read_accessible_names.py" "$program_dir/Livorada" \
        || failed+=(accessibility)
    rm -rf "$XDG_RUNTIME_DIR"
    if (( ${#failed[@]} )); then
        echo "== failed in the minimal system: ${failed[*]}"
        exit 1
    fi
    echo "== passed in the minimal system"
    exit 0
fi

if (( EUID != 0 )); then
    echo "test-portable-in-minimal-debian.sh: needs root (debootstrap, mount, chroot)" >&2
    exit 2
fi
if (( $# < 2 )); then
    echo "usage: test-portable-in-minimal-debian.sh SUITE ARCHIVE [TEST_BUILD]" >&2
    exit 2
fi
suite="$1"
archive="$(realpath "$2")"
build="$(realpath "${3:-$repo/build/test}")"
[[ -x "$build/program/Livorada" ]] || { echo "no test build in $build" >&2; exit 2; }
"$repo/scripts/setup.sh" debian13

# A desktop's base, as the suite names its packages.
base=(
    libx11-6 libx11-xcb1 libxcb1 libxcb-randr0 libxcb-render0 libxcb-shape0 libxcb-shm0
    libxcb-sync1 libxcb-xfixes0 libxcb-xkb1 libxkbcommon0 libxkbcommon-x11-0 libsm6 libice6
    libfontconfig1 fontconfig libfreetype6 fonts-dejavu-core libdbus-1-3 dbus at-spi2-core
    shared-mime-info xdg-utils
)
case "$suite" in
    bookworm) base+=(libglib2.0-0) ;;
    *) base+=(libglib2.0-0t64) ;;
esac

# Outside /tmp, which is shared into it.
system="$(mktemp -d /var/tmp/livorada-portable.XXXXXX)"
chmod 755 "$system"
cleanup() {
    local status=$? link pid
    trap '' INT TERM HUP
    for link in /proc/[0-9]*/root; do
        [[ "$(readlink "$link" 2>/dev/null)" == "$system" ]] || continue
        pid="${link#/proc/}"
        kill -KILL "${pid%/root}" 2>/dev/null || true
    done
    # The mounts were the namespace's; none is left here to remove through.
    if findmnt --list --noheadings --output TARGET | grep -qE "^$system(/|\$)"; then
        echo "test-portable-in-minimal-debian.sh: still mounted below $system, not removed" >&2
        status=1
    else
        rm -rf --one-file-system "$system"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

echo "== minimal Debian $suite in $system"
debootstrap --variant=minbase "$suite" "$system" >/dev/null
cp /etc/resolv.conf "$system/etc/resolv.conf"
chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${base[@]}" >/dev/null
if chroot "$system" dpkg-query -W -f='${Package}\n' | grep -E '^(libqt|libgl1|libglx|libegl|libopengl|libgles)'; then
    echo "test-portable-in-minimal-debian.sh: the minimal system holds Qt or GL" >&2
    exit 1
fi

folder_name="$(tar --list --gzip --file "$archive" | sed -n '1s|/.*||p')"
unpacked="/opt/Брошюра с флешки"
mkdir -p "$system$unpacked"
tar --extract --gzip --file "$archive" --directory "$system$unpacked" --no-same-owner
folder="$system$unpacked/$folder_name"

# The system's loader finds every library the executable asks for, and none
# of them is Qt, ICU or GL.
libraries="$(chroot "$system" /lib64/ld-linux-x86-64.so.2 --list "$unpacked/$folder_name/Livorada")"
echo "$libraries"
if grep -q 'not found' <<<"$libraries" || grep -qE 'lib(Qt|icu|GL|EGL|OpenGL)' <<<"$libraries"; then
    echo "test-portable-in-minimal-debian.sh: missing libraries, or Qt, ICU or GL among them" >&2
    exit 1
fi

echo "== the whole-program tests against the portable program in Debian $suite"
unshare --mount --propagation private bash "${BASH_SOURCE[0]}" --inside "$system" "$folder" "$build" &
wait "$!"
