#!/usr/bin/env python3
"""Starts the program with accessibility on, on the current X display and
D-Bus session, and reads its main window from the desktop's accessibility bus
(AT-SPI), as a screen reader would. Prints every control shown there with its
role and name; fails if one of them has no name, if the window is not a
frame, or if the window never appears on the bus.

Usage: read_accessible_names.py PROGRAM
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The main window as a screen reader names it: the brochure's own name (its
# title on the desktop stays the program's file name, "Livorada").
TITLE = "Ливорада"
TIMEOUT_S = 30


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def main_window(pid):
    """The program's shown main window on the bus, or None."""
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        try:
            if application is None or application.get_process_id() != pid:
                continue
            for window in children(application):
                if window.get_name() == TITLE and showing(window) and window.get_child_count() > 0:
                    return window
        except gi.repository.GLib.Error:
            continue  # an application that went away meanwhile
    return None


def shown_controls(node):
    """Every shown node below this one, depth first."""
    for child in children(node):
        if child is not None and showing(child):
            yield child
            yield from shown_controls(child)


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)
    try:
        Atspi.init()
        deadline = time.monotonic() + TIMEOUT_S
        window = None
        while window is None and time.monotonic() < deadline and process.poll() is None:
            window = main_window(process.pid)
            if window is None:
                time.sleep(0.1)
        if window is None:
            print(f"the main window of {program} did not appear on the accessibility bus")
            return 1
        if window.get_role() != Atspi.Role.FRAME:
            print(f"the main window is a {window.get_role_name()}, not a frame")
            return 1
        unnamed = 0
        for control in shown_controls(window):
            name = (control.get_name() or "").strip()
            print(f"{control.get_role_name():>14}: {name or '(no name)'}")
            unnamed += not name
        print(f"{unnamed} shown controls without a name")
        return 1 if unnamed else 0
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    sys.exit(main())
