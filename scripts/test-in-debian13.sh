#!/bin/bash
# Runs the README's test command, `bash scripts/test.sh`, as root in /root on
# a fresh Debian 13 "trixie": a minimal system made with debootstrap from
# Debian's archive into a new folder, with /proc, /sys, /dev, /dev/pts and
# /dev/shm (the X servers' shared memory) mounted in, and a fresh clone of
# this repository's committed HEAD in /root/livorada. Whatever happens
# (failure, Ctrl-C, a signal), the processes left in the system are ended,
# every mount below it is taken down and the folder is removed; nothing is
# kept between runs. Exits with the test command's status. Needs root.
#
# LIVORADA_TEST_SANITIZED=0 in the environment runs the suite there without
# its sanitizer half (see scripts/test.sh); by default both halves run.
# Usage: sudo bash scripts/test-in-debian13.sh
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sanitized="${LIVORADA_TEST_SANITIZED:-1}"
if (( EUID != 0 )); then
    echo "test-in-debian13.sh: needs root (debootstrap, mount, chroot)" >&2
    exit 2
fi
"$repo/scripts/setup.sh" debian13
head="$(git -C "$repo" rev-parse --verify HEAD)"
system="$(mktemp -d /tmp/livorada-debian13.XXXXXX)"
# The system's root, as any: the tests that run as nobody must pass through it.
chmod 755 "$system"

# The mounts below the system, deepest first (the test suite makes some of
# its own there too).
mounts_below() {
    findmnt --list --noheadings --output TARGET | { grep -E "^$system(/|\$)" || true; } | sort -r
}

# Every process whose root is the system (X servers, D-Bus daemons a failed
# test left behind), ended by its id.
end_processes() {
    local signal="$1" link pid found=1
    for link in /proc/[0-9]*/root; do
        [[ "$(readlink "$link" 2>/dev/null)" == "$system" ]] || continue
        pid="${link#/proc/}"
        kill "-$signal" "${pid%/root}" 2>/dev/null && found=0
    done
    return "$found"
}

cleanup() {
    local status=$? point tries
    trap '' INT TERM HUP
    if end_processes TERM; then
        for (( tries = 0; tries < 50; tries++ )); do
            end_processes 0 || break
            sleep 0.1
        done
        end_processes KILL || true
    fi
    for (( tries = 0; tries < 3; tries++ )); do
        while read -r point; do
            [[ -n "$point" ]] && umount "$point" 2>/dev/null || true
        done < <(mounts_below)
        [[ -z "$(mounts_below)" ]] && break
        sleep 1
    done
    # Never removes through a mount still in place: then the folder stays,
    # and the run fails saying so.
    if [[ -n "$(mounts_below)" ]]; then
        echo "test-in-debian13.sh: still mounted below $system, not removed:" >&2
        mounts_below >&2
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

echo "== Debian 13 in $system"
debootstrap --variant=minbase trixie "$system" >/dev/null
cp /etc/resolv.conf "$system/etc/resolv.conf"
mount -t proc proc "$system/proc"
mount -t sysfs sysfs "$system/sys"
for point in dev dev/pts dev/shm; do
    mkdir -p "$system/$point"
    mount --bind "/$point" "$system/$point"
done

# The committed HEAD, cloned as a new user would clone it.
git clone --quiet --no-local --no-checkout "$repo" "$system/root/livorada"
git -C "$system/root/livorada" checkout --quiet --detach "$head"
echo "== bash scripts/test.sh at $(git -C "$repo" log -1 --format='%h %s' "$head")"
(( sanitized )) || echo "== without the sanitizer half (LIVORADA_TEST_SANITIZED=0)"

# A login's environment as root, nothing of the caller's but the choice above.
# Waited for in the background, so that a signal to this script is handled
# (and the system cleaned up) at once.
chroot "$system" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root USER=root LOGNAME=root SHELL=/bin/bash LANG=C.UTF-8 TERM=dumb \
    LIVORADA_TEST_SANITIZED="$sanitized" \
    /bin/bash -c 'cd /root/livorada && exec bash scripts/test.sh' &
wait "$!"
