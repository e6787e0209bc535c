#!/bin/bash
# Makes the Debian package from the build folder given and holds it, its
# software-centre metadata and its desktop entry to Debian's own checkers:
# lintian (no error, no warning), appstreamcli validate --pedantic (on the
# metadata alone and on the tree it describes) and desktop-file-validate
# (nothing at all to say). Prints what each said.
# Usage: lint-package.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# lintian, run as nobody below, starts in the folder it is started from: one
# it can enter (the build folder may lie in root's own /root, mode 0700).
cd "$work"

cpack --config "$build/CPackConfig.cmake" -B "$work" -G DEB >/dev/null
package="$(ls "$work"/livorada_*.deb)"
chmod 644 "$package"
dpkg-deb --extract "$package" "$work/root"

# lintian is not to run as root; CI does.
as_user=()
if (( EUID == 0 )); then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$work")
fi

# The metadata names its developer as AppStream 1.0 does (<developer>, where
# 1.0 calls <developer_name> deprecated). Validators before 1.0 (Debian 12's
# 0.16) do not know that element yet and say so: there, that remark alone is
# let through; from 1.0 on, none.
allowed_finding='^$'
appstream_version="$(appstreamcli --version | sed -n 's/^AppStream version: //p')"
if dpkg --compare-versions "$appstream_version" lt 1.0; then
    allowed_finding='^ *I: [^ ]+: unknown-tag developer$'
fi

failed=0
check() {  # name command...: runs it, shows what it said, counts a finding
    local name="$1" said findings status=0
    shift
    said="$("$@" 2>&1)" || status=$?
    echo "== $name (exit $status)"
    [[ -n "$said" ]] && echo "$said"
    case "$name" in
        lintian) grep -qE '^[EW]: ' <<<"$said" && failed=1 ;;
        appstreamcli*)
            findings="$(grep -E '^ *[EWIP]: ' <<<"$said" | grep -vE "$allowed_finding" || true)"
            [[ "$said" == *"Validation was successful"* && -z "$findings" ]] || failed=1 ;;
        *) [[ -z "$said" ]] || failed=1 ;;
    esac
    (( status == 0 )) || failed=1
}

check lintian "${as_user[@]}" lintian --fail-on error,warning "$package"
check appstreamcli appstreamcli validate --pedantic --no-net --explain \
    "$work/root/usr/share/metainfo/"*.metainfo.xml
# The whole tree as a software centre reads it: the metadata with the desktop
# entry and icons it names.
check "appstreamcli validate-tree" appstreamcli validate-tree --pedantic --no-net --explain "$work/root"
check desktop-file-validate desktop-file-validate "$work/root/usr/share/applications/livorada.desktop"

# What the metadata names must be in the package: its desktop entry and the
# screenshot it ships.
metainfo="$(ls "$work/root/usr/share/metainfo/"*.metainfo.xml)"
launchable="$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
[[ -f "$work/root/usr/share/applications/$launchable" ]] || { echo "no desktop entry $launchable"; failed=1; }
[[ -f "$work/root/usr/share/livorada/screenshots/main-window.png" ]] || { echo "no screenshot"; failed=1; }

exit "$failed"
