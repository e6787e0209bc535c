#!/bin/bash
# Builds the brochure (Release) and makes its portable archive in build/release:
# livorada-VERSION-portable.tar.gz, the program folder with a short README.
# Prints the archive's path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" run
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target portable >/dev/null
ls "$build"/livorada-*-portable.tar.gz
