#!/bin/bash
# On the current X server: the start from a program folder on a stick, as an
# ext4 image on a loop device stands in for one. Each program folder named is
# copied into the image (a yardstick's folder holds only its executable);
# then, RUNS times, for each read-ahead (128 KiB, a
# stick's usual, and 2560 KiB, the loop device's default) and each program in
# turn, a cold start (unmounted, the image dropped from the page cache, mounted
# again: the system's libraries stay cached, as on a reader's machine) and at
# once a warm one. Prints the medians of the bytes and reads from the device
# before the first frame, of the cold and warm first frames, and of the ratio
# of each cold first frame to the warm one after it.
# Needs root (a loop device and mounts); where there is none, it says so and
# skips. Usage: cold_start.sh RUNS WATCHER NAME=EXECUTABLE [NAME=EXECUTABLE...]
# (the program's own folder is that of its executable, copied whole)
set -uo pipefail
runs=$1 watcher=$2
shift 2

skip() {
    echo "(no cold start figures: $1)"
    exit 0
}
(( EUID == 0 )) || skip "the loop device and its mounts need root"
for tool in losetup mkfs.ext4 blockdev mount umount dd; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done

work="$(mktemp -d)"
image="$work/stick.img" mount_point="$work/stick" results="$work/results"
mkdir -p "$mount_point" "$results"
device=""
cleanup() {
    mountpoint -q "$mount_point" && umount "$mount_point"
    [[ -n "$device" ]] && losetup -d "$device"
    rm -rf "$work"
}
trap cleanup EXIT

names=() executables=()
# The folder a program is started from: the brochure's with its text folder
# and pictures beside it, a yardstick's executable alone.
contents() {  # executable
    local folder
    folder="$(dirname "$1")"
    if [[ -d "$folder/text" ]]; then
        echo "$folder/."
    else
        echo "$1"
    fi
}
size_kib=65536
for pair in "$@"; do
    size_kib=$((size_kib + $(du -sk "$(contents "${pair#*=}")" | cut -f1) * 2))
done
truncate -s "${size_kib}K" "$image"
mkfs.ext4 -q -F "$image" || skip "mkfs.ext4 failed"
device="$(losetup --find --show "$image" 2>/dev/null)" || skip "no loop device could be set up"
stat_file="/sys/block/$(basename "$device")/stat"
mount "$device" "$mount_point" || skip "the image could not be mounted"
for i in $(seq 0 $(($# - 1))); do
    pair="${@:$((i + 1)):1}"
    names+=("${pair%%=*}")
    mkdir "$mount_point/$i"
    cp -a "$(contents "${pair#*=}")" "$mount_point/$i/"
    executables+=("$mount_point/$i/$(basename "${pair#*=}")")
done

# Makes the next start a cold one.
drop() {
    umount "$mount_point"
    blockdev --flushbufs "$device"
    dd if="$image" iflag=nocache count=0 status=none  # posix_fadvise(POSIX_FADV_DONTNEED)
    mount "$device" "$mount_point"
}
start_once() {  # index, result file
    START_WATCHER_BLOCK_STAT="$stat_file" "$watcher" 882 451 "${executables[$1]}" >>"$2" ||
        echo "start of ${names[$1]} failed" >&2
}
read_aheads=(128 2560)
for ((run = 0; run < runs; run++)); do
    for kib in "${read_aheads[@]}"; do
        blockdev --setra $((kib * 2)) "$device"
        for i in "${!names[@]}"; do
            drop
            start_once "$i" "$results/cold-$kib-$i"
            start_once "$i" "$results/warm-$kib-$i"
        done
    done
done

figures() {  # figure, result file: one start a line
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$results/$2"
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
echo "Cold start from an ext4 image on a loop device; medians of $runs cold starts each, each followed by a warm one"
printf '%-22s %10s %14s %6s %15s %14s %12s\n' "" "read-ahead" "read, MiB" "reads" "cold frame, ms" "warm frame, ms" "cold / warm"
for kib in "${read_aheads[@]}"; do
    for i in "${!names[@]}"; do
        printf '%-22s %6s KiB %14s %6s %15s %14s %12s\n' "${names[$i]}" "$kib" \
            "$(figures block_kib "cold-$kib-$i" | median | awk '{ printf "%.2f", $1 / 1024 }')" \
            "$(figures block_reads "cold-$kib-$i" | median)" \
            "$(figures frame_ms "cold-$kib-$i" | median)" "$(figures frame_ms "warm-$kib-$i" | median)" \
            "$(paste -d ' ' <(figures frame_ms "cold-$kib-$i") <(figures frame_ms "warm-$kib-$i") |
                awk '{ print $1 / $2 }' | median | awk '{ printf "%.2fx", $1 }')"
    done
done
