#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the text of the labels of the program with process id PID, as a screen reader reads
# them (through the accessibility bus of the session bus in DBUS_SESSION_BUS_ADDRESS), one label
# after the other; waits up to 20 s for the program to show one. Exit status 1 when none showed.
# Usage: box-text.py PID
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


def main():
    pid = int(sys.argv[1])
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
                return 0
        time.sleep(0.2)
    return 1


sys.exit(main())
