#!/usr/bin/env python3
"""Starts the program with accessibility on, on the current X display and
D-Bus session, opens a text topic, and walks its text word by word with
Ctrl+Right as a screen reader's user would, listening on the accessibility
bus (AT-SPI) as the screen reader does: after each press the text area must
tell that its caret moved, with the caret where it now stands at the start
of a word, and that word must read there, so that the reader hears each word
as the caret reaches it. Fails on the first press that is not told, or told
with a place the caret has left, or with no word at it.

Usage: read_caret_words.py PROGRAM
"""
import os
import queue
import subprocess
import sys
import threading
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_probe  # noqa: E402

TIMEOUT_S = 30
PRESSES = 8
TOPIC = "Кто мы"  # the menu item of a text topic
TEXT_AREA = "Текст темы"


def wait_for(find, what):
    deadline = time.monotonic() + TIMEOUT_S
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise SystemExit(f"{what} did not appear on the accessibility bus")


def shown_node(pid, name):
    app = atspi_probe.application(pid)
    if app is None:
        return None
    for node in atspi_probe.shown_nodes(app):
        if node.get_name() == name:
            return node
    return None


def click(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    # Near the top left corner: in the text area, its first line.
    x, y = box.x + min(box.width // 2, 20), box.y + min(box.height // 2, 12)
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def word_at(area, offset):
    # What Orca asks (Qt 6.4 does not answer get_string_at_offset).
    word = Atspi.Text.get_text_at_offset(area, offset, Atspi.TextBoundaryType.WORD_START)
    return word.content, word.start_offset


def main():
    program = sys.argv[1]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=environment)
    try:
        Atspi.init()
        click(wait_for(lambda: shown_node(process.pid, TOPIC), f"the menu item {TOPIC}"))
        area = wait_for(lambda: shown_node(process.pid, TEXT_AREA), "the topic text")
        click(area)
        wait_for(lambda: area if area.get_state_set().contains(Atspi.StateType.FOCUSED) else None,
                 "the focused topic text")

        told = queue.Queue()

        def heard(event):
            try:
                if event.source.get_process_id() == process.pid:
                    told.put(event.detail1)
            except GLib.Error:
                pass

        listener = Atspi.EventListener.new(heard)
        listener.register("object:text-caret-moved")
        loop = GLib.MainLoop()
        threading.Thread(target=loop.run, daemon=True).start()

        subprocess.run(["xdotool", "key", "ctrl+Home"], check=True)
        deadline = time.monotonic() + TIMEOUT_S
        while Atspi.Text.get_caret_offset(area) != 0 and time.monotonic() < deadline:
            time.sleep(0.05)
        while not told.empty():
            told.get()
        last = 0
        for press in range(1, PRESSES + 1):
            subprocess.run(["xdotool", "key", "ctrl+Right"], check=True)
            try:
                offset = told.get(timeout=TIMEOUT_S)
            except queue.Empty:
                print(f"press {press}: the caret's move was not told")
                return 1
            caret = Atspi.Text.get_caret_offset(area)
            word, start = word_at(area, offset)
            print(f"press {press}: caret told at {offset}, stands at {caret}, word {word.strip()!r} from {start}")
            if offset != caret or offset <= last:
                print(f"press {press}: told a place the caret is not at (it went from {last} to {caret})")
                return 1
            if start != offset or not word.strip():
                print(f"press {press}: no word starts where the caret stands")
                return 1
            last = offset
        loop.quit()
        return 0
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    sys.exit(main())
