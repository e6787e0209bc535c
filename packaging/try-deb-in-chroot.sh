#!/bin/bash
# Tries the Debian package on a clean Debian 12 system: a minimal chroot made
# with debootstrap from its default Debian mirror (or one made before, given
# as the second argument), with only the tools the try needs (an X server,
# xdotool, gio) added. try-deb.sh then installs, starts and removes the
# package inside it. Needs root.
# Usage: packaging/try-deb-in-chroot.sh path/to/livorada_VERSION_ARCH.deb [CHROOT]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
package="$(realpath "$1")"
system="${2:-$(mktemp -d /tmp/livorada-chroot.XXXXXX)}"

if [[ ! -x "$system/usr/bin/apt-get" ]]; then
    debootstrap --variant=minbase bookworm "$system" >/dev/null
fi

mounted=()
cleanup() {
    local i
    for (( i = ${#mounted[@]} - 1; i >= 0; i-- )); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
for point in proc dev dev/pts sys; do
    mkdir -p "$system/$point"
    mount --bind "/$point" "$system/$point"
    mounted+=("$system/$point")
done
cp /etc/resolv.conf "$system/etc/resolv.conf"

# The try's own tools and files, in a folder of their own.
in_chroot() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }
export DEBIAN_FRONTEND=noninteractive
in_chroot apt-get update -q >/dev/null
in_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    xvfb xauth xdotool procps libglib2.0-bin desktop-file-utils >/dev/null
try="$system/srv/try"
rm -rf "$try"
mkdir -p "$try/packaging" "$try/tests/support"
cp "$root/packaging/try-deb.sh" "$try/packaging/"
cp "$root/tests/support/with-xvfb" "$try/tests/support/"
cp "$package" "$try/"
in_chroot bash /srv/try/packaging/try-deb.sh "/srv/try/$(basename "$package")"
