#!/bin/bash
# Builds the brochure (Release) against a static Qt of its own, built once
# from Debian's qt6-base source (scripts/build-static-qt.sh), and makes its
# portable archive in build/portable: livorada-VERSION-portable.tar.gz, the
# program folder with a short README and its launcher, which needs nothing
# installed beyond a desktop's base. Prints the archive's path.
# The Debian package (scripts/make-deb.sh) stays on Debian's shared Qt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" run >&2
qt="$("$root/scripts/build-static-qt.sh")"
build="$root/build/portable"
# Debian's Qt from 6.5 on leaves its plugins out of find_package by default,
# where a static Qt links them in through it.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target portable >/dev/null
ls "$build"/livorada-*-portable.tar.gz
