#!/bin/bash
# Installs the Debian packages the brochure needs: "run" for building and
# running it, "test" for that and the test suite as well, "bench" for the
# benchmarks, "package" for making the Debian package and "debian13" for
# running the tests in a fresh Debian 13 (scripts/test-in-debian13.sh),
# "portable" for the static Qt of the portable folder. Only
# what is missing is installed; apt-get runs through sudo when not run as root.
set -euo pipefail

build_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libglib2.0-dev libxcb1-dev libfontconfig-dev
    shared-mime-info xdg-utils fonts-liberation2 fontconfig qt6-translations-l10n
)
test_packages=(
    xvfb xauth xdotool openbox x11-utils x11-xkb-utils
    python3 util-linux qt6-gtk-platformtheme desktop-file-utils
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 fonts-dejavu-core orca
    dpkg-dev file lintian appstream
    dbus-x11 xfwm4 weston xwayland mutter clang-tidy
    # Liberation 1.07 on Debian 12, beside fonts-liberation2, as a desktop
    # with LibreOffice has it (a test draws with both installed); on Debian
    # 13 and later the same fonts as fonts-liberation2.
    fonts-liberation
    fluxbox icewm x11-xserver-utils
)
bench_packages=(
    "${test_packages[@]}"
    libxcb-damage0-dev fontconfig fonts-noto-core
)
package_packages=(
    dpkg-dev file lintian appstream desktop-file-utils debootstrap
)
debian13_packages=(debootstrap git)
# The static Qt the portable folder is linked against (scripts/build-static-qt.sh):
# the tools to fetch and build Debian's qt6-base source, and the libraries of
# what the program uses (xcb, input, fonts, D-Bus and the AT-SPI bridge).
portable_packages=(
    dpkg-dev ninja-build perl python3 binutils
    libdbus-1-dev libatspi2.0-dev libglib2.0-dev libfontconfig-dev libfreetype-dev
    libx11-dev libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev libsm-dev libice-dev
    libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev
    libxcb-render0-dev libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev
    libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xkb-dev libxcb-util-dev
    libxcb-xinput-dev libxcb-cursor-dev
)

wanted=("${build_packages[@]}")
case "${1:-run}" in
    run) ;;
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${bench_packages[@]}") ;;
    package) wanted+=("${package_packages[@]}") ;;
    debian13) wanted+=("${debian13_packages[@]}") ;;
    portable) wanted+=("${portable_packages[@]}") ;;
    *) echo "usage: setup.sh [run|test|bench|package|debian13|portable]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
(( ${#missing[@]} == 0 )) && exit 0

as_root=()
if (( EUID != 0 )); then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
