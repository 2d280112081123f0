#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the text of the labels of the program with process id PID, as a screen reader reads
# them (through the accessibility bus of the session bus in DBUS_SESSION_BUS_ADDRESS), one label
# after the other; waits up to 20 s for the program to show one. Exit status 1 when none showed.
# With --press, it then presses the program's button as a screen reader's user does, through the
# same bus, which needs no pointer or keyboard of the window system.
# Usage: box-text.py [--press] PID
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def labels(node, out):
    try:
        role = node.get_role_name()
        name = node.get_name() or ""
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return
    if role == "label" and name:
        out.append(name)
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None:
            labels(child, out)


def press_button(node):
    try:
        role = node.get_role_name()
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return False
    if role in ("push button", "button"):
        action = node.get_action_iface()
        return action is not None and action.do_action(0)
    for i in range(count):
        child = node.get_child_at_index(i)
        if child is not None and press_button(child):
            return True
    return False


def main():
    args = sys.argv[1:]
    press = args[:1] == ["--press"]
    pid = int(args[-1])
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != pid:
                continue
            out = []
            labels(app, out)
            if out:
                print("\n".join(out))
                return 0 if not press or press_button(app) else 1
        time.sleep(0.2)
    return 1


sys.exit(main())
