#!/usr/bin/python3
# Listens to the desktop's accessibility events as a screen reader does and reads what
# each event is about (name, role, and the whole window when one is activated), so that
# the program under test builds and exports its accessible objects. Runs until killed.
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def read_tree(node, depth=0):
    if node is None or depth > 8:
        return
    node.get_name()
    node.get_role_name()
    node.get_description()
    for i in range(node.get_child_count()):
        read_tree(node.get_child_at_index(i), depth + 1)


def on_event(event):
    try:
        event.source.get_name()
        event.source.get_role_name()
        if event.type.startswith("window:activate"):
            read_tree(event.source)
    except GLib.Error:
        pass  # the object went away while being read


listener = Atspi.EventListener.new(on_event)
for kind in ("object:state-changed:focused", "object:text-changed", "object:property-change",
             "object:children-changed", "object:announcement", "window:activate",
             "window:deactivate", "window:create", "focus:"):
    listener.register(kind)
Atspi.event_main()
