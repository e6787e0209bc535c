#!/usr/bin/env python3
"""Starts Debian's Orca as a test needs it: with no speech server (what it
would say goes only to its debug file, --debug-file), and without its check
for another Orca of the same user, which would refuse to start beside a
reader's own Orca or another test's. Takes Orca's own arguments.

Orca's start script is run as it is, with two of its functions replaced:
the check (a process list by name) and the renaming of the process to
"orca", so that this Orca is no other's "other Orca" either; and its debug
file is written a line at a time, for the test to read as Orca goes.
"""
import builtins
import sys
import threading
import time

ORCA = "/usr/bin/orca"

# Without its bindings Orca finds no speech server, and speaks to no one.
sys.modules["speechd"] = None

with open(ORCA, encoding="utf-8") as script:
    source = script.read()


def open_by_lines(file, mode="r", buffering=-1, *arguments, **options):
    if "w" in mode and "b" not in mode:
        buffering = 1
    return builtins.open(file, mode, buffering, *arguments, **options)


scope = {"__name__": "quiet_orca", "__file__": ORCA, "open": open_by_lines}
exec(compile(source, ORCA, "exec"), scope)  # noqa: S102 - Debian's own Orca
for check in ("otherOrcas", "other_orcas"):
    if check in scope:
        scope[check] = lambda: []
for rename in ("setProcessName", "set_process_name"):
    if rename in scope:
        scope[rename] = lambda name: True


def keep_flushing():
    """Where Orca opens its debug file elsewhere than in its start script
    (no line-at-a-time file, then), what it has written is flushed twice a
    second all the same."""
    while True:
        time.sleep(0.5)
        debug = sys.modules.get("orca.debug")
        debug_file = getattr(debug, "debugFile", None)
        if debug_file is not None and not getattr(debug_file, "line_buffering", True):
            try:
                debug_file.flush()
            except (ValueError, OSError):
                pass


threading.Thread(target=keep_flushing, daemon=True).start()
sys.argv[0] = ORCA
sys.exit(scope["main"]())
