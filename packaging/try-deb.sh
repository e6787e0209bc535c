#!/bin/bash
# Tries the Debian package as a new user of this machine would: installs it
# with apt-get, starts it under Xvfb as an unprivileged user by its name and
# from its menu entry, checks its window and title each time, then removes it
# with dpkg -r and checks that nothing of it is left.
# Needs root. Usage: packaging/try-deb.sh path/to/livorada_VERSION_ARCH.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# As the unprivileged user, on the display given: one start, watched from outside.
as_user() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i DISPLAY="$DISPLAY" PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 "$@"
}

# Waits for the program's window on this (private) display, checks it, and
# ends that program by the process id the window gives.
expect_window() {  # what started it
    local window title size pid owner program
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Livorada$' | head -n 1)"
    title="$(xdotool getwindowname "$window")"
    size="$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x)"
    pid="$(xdotool getwindowpid "$window")"
    owner="$(ps -o user= -p "$pid")"
    program="$(readlink "/proc/$pid/exe")"
    echo "$1: window \"$title\", $size, $program run by $owner"
    kill "$pid"
    timeout 10 tail --pid="$pid" -f /dev/null
    [[ "$title" == Livorada && "$size" == 882x451 && "$owner" == nobody && "$program" == /usr/lib/livorada/Livorada ]]
}

if [[ "${1:-}" == --on-display ]]; then
    as_user livorada >/dev/null 2>&1 &
    expect_window "livorada"
    as_user gio launch /usr/share/applications/livorada.desktop >/dev/null 2>&1 &
    expect_window "menu entry"
    exit 0
fi

package="$(realpath "$1")"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q "$package" >/dev/null
trap 'dpkg -r livorada >/dev/null' EXIT
desktop-file-validate /usr/share/applications/livorada.desktop
dpkg -L livorada | grep -E '^/usr/(bin/livorada|lib/livorada/Livorada|share/applications/livorada.desktop)$'
for file in /usr/share/doc/livorada/copyright /usr/share/doc/livorada/changelog.Debian.gz \
            /usr/share/man/man1/livorada.1.gz /usr/share/metainfo/*livorada.metainfo.xml; do
    [[ -f "$file" ]] && echo "$file"
done
installed="$(mktemp)"
dpkg -L livorada >"$installed"
"$root/tests/support/with-xvfb" bash "$root/packaging/try-deb.sh" --on-display

# Removed with dpkg -r, the package leaves none of its files and no record:
# what is still there of its list is a folder other packages share.
dpkg -r livorada >/dev/null
trap - EXIT
left=0
while IFS= read -r path; do
    if [[ -e "$path" || -L "$path" ]] && ! { [[ -d "$path" ]] && dpkg -S "$path" >/dev/null 2>&1; }; then
        echo "left behind: $path"
        left=1
    fi
done <"$installed"
rm -f "$installed"
status="$(dpkg-query -W -f='${db:Status-Abbrev}' livorada 2>/dev/null | tr -d ' ' || true)"
[[ -z "$status" || "$status" == un ]] || { echo "dpkg still has livorada as $status"; left=1; }
(( left == 0 )) && echo "removed again, nothing left behind"
