#!/usr/bin/env python3
"""Reads one program's controls from the desktop's accessibility bus (AT-SPI),
as a screen reader would, for the whole-program tests.

Usage:
  atspi_probe.py focused PID          the focused control: "role<TAB>name"
  atspi_probe.py text PID NAME        the whole text of the shown control named NAME
  atspi_probe.py window PID TITLE     every shown control of the windows titled
                                      TITLE: "role<TAB>name<TAB>text"
  atspi_probe.py list PID NAME        the items of the list named NAME:
                                      "name<TAB>selected" (1 or 0)
  atspi_probe.py listen PID           prints "ready", then one line per focus
                                      or selection event, "event<TAB>role<TAB>name",
                                      until its standard input closes
A role is printed as its number in AT-SPI's role enumeration, the number
the bus carries: the English names of the roles change between versions of
AT-SPI ("push button" became "button"), the numbers do not.
Exits 1 (printing nothing) when the program or the control is not there.
"""
import sys
import threading

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def has_state(node, state):
    return node.get_state_set().contains(state)


def application(pid):
    for app in children(Atspi.get_desktop(0)):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def shown_nodes(node):
    for child in children(node):
        if child is not None and has_state(child, Atspi.StateType.SHOWING):
            yield child
            yield from shown_nodes(child)


def all_nodes(node):
    for child in children(node):
        if child is not None:
            yield child
            yield from all_nodes(child)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def role(node):
    return int(node.get_role())


def one_line(value):
    return value.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def focused(app):
    # The innermost: a list's focused item rather than the list.
    found = None
    for node in all_nodes(app):
        if has_state(node, Atspi.StateType.FOCUSED) and has_state(node, Atspi.StateType.SHOWING):
            found = node
    if found is None:
        return 1
    print(f"{role(found)}\t{found.get_name()}")
    return 0


def text(app, name):
    for node in shown_nodes(app):
        if node.get_name() == name:
            print(one_line(text_of(node)))
            return 0
    return 1


def window(app, title):
    found = 1
    for top in children(app):
        if top is not None and top.get_name() == title and has_state(top, Atspi.StateType.SHOWING):
            found = 0
            for node in shown_nodes(top):
                print(f"{role(node)}\t{one_line(node.get_name())}\t{one_line(text_of(node))}")
    return found


def list_items(app, name):
    for node in shown_nodes(app):
        if node.get_name() == name and node.get_role() == Atspi.Role.LIST:
            for item in children(node):
                print(f"{item.get_name()}\t{int(has_state(item, Atspi.StateType.SELECTED))}")
            return 0
    return 1


def listen(pid):
    def heard(event):
        try:
            source = event.source
            if source.get_process_id() != pid or not event.detail1:
                return
            print(f"{event.type}\t{role(source)}\t{source.get_name()}", flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(heard)
    for kind in ("object:state-changed:focused", "object:state-changed:selected"):
        listener.register(kind)
    loop = GLib.MainLoop()

    def wait_for_end():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=wait_for_end, daemon=True).start()
    print("ready", flush=True)
    loop.run()
    return 0


def main():
    Atspi.init()
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "listen":
        return listen(pid)
    app = application(pid)
    if app is None:
        return 1
    if command == "focused":
        return focused(app)
    if command == "text":
        return text(app, sys.argv[3])
    if command == "window":
        return window(app, sys.argv[3])
    if command == "list":
        return list_items(app, sys.argv[3])
    return 2


if __name__ == "__main__":
    sys.exit(main())
