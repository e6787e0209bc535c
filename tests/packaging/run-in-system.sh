#!/bin/sh
# Starts the program file of this very path inside the system that
# LIVORADA_SYSTEM names, where the same path holds the portable folder's
# executable: scripts/test-portable-in-minimal-debian.sh puts this script
# over the test build's program, so that the whole-program tests, unchanged,
# drive the portable program in a minimal Debian. chroot execs the program,
# which keeps this process's id.
exec chroot "$LIVORADA_SYSTEM" "$0" "$@"
