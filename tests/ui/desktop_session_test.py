#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The calculator in a GNOME-like session (tests/qtcommon/desktop-session.sh
# runs this inside one): which libraries its process maps, and what the
# accessibility registry lists for it.
#
#   desktop_session_test.py VORNIC CONTROLS_FILE
#
# CONTROLS_FILE lists the window's controls, one a line
# (vornic-window-controls).
#
# Checks, each a line "ok ..." or "FAIL ...", status 1 on any failure:
# - without QT_QPA_PLATFORMTHEME no GTK library is mapped; with
#   QT_QPA_PLATFORMTHEME=gtk3 the GTK 3 theme is loaded;
# - with a screen reader on at the start, the registry lists exactly one
#   application for the process, holding all the window's controls;
# - with the screen reader switched on after the start, the same.
import os
import subprocess
import sys
import time

import dbus
import pyatspi

CONTROLS = 0  # how many the window has: its edit fields, static text and buttons; read by main()
CONTROL_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
                 pyatspi.ROLE_LABEL}
TIMEOUT = 20.0

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wait_for(condition, timeout=TIMEOUT):
    """The first true value of condition() within timeout seconds, or None."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the registry is busy or an object went away; ask again
            value = None
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def mapped_libraries(pid):
    with open(f"/proc/{pid}/maps") as maps:
        return {line.split()[-1] for line in maps if "/" in line}


def window_shown(pid):
    """True once the process has a visible top-level window."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Kelvaro"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return found.returncode == 0 and found.stdout.strip() != ""


def set_screen_reader(on):
    bus = dbus.SessionBus()
    props = dbus.Interface(bus.get_object("org.a11y.Bus", "/org/a11y/bus"), "org.freedesktop.DBus.Properties")
    props.Set("org.a11y.Status", "ScreenReaderEnabled", dbus.Boolean(on))


def applications_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = []
    for i in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                apps.append(app)
        except Exception:
            pass  # an application that went away meanwhile
    return apps


def controls_of(accessible, depth=0):
    count = 0
    if depth > 0 and accessible.getRole() in CONTROL_ROLES:
        count += 1
    if depth < 8:
        for i in range(accessible.childCount):
            child = accessible.getChildAtIndex(i)
            if child is not None:
                count += controls_of(child, depth + 1)
    return count


class Program:
    def __init__(self, vornic, **env):
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORMTHEME", None)
        environment.update(env)
        self.process = subprocess.Popen([vornic], env=environment)

    def __enter__(self):
        return self.process

    def __exit__(self, *args):
        self.process.kill()
        self.process.wait()


def check_registry(vornic, label, reader_at_start):
    set_screen_reader(reader_at_start)
    with Program(vornic) as process:
        check(wait_for(lambda: window_shown(process.pid)) is not None, f"{label}: the window shows")
        if not reader_at_start:
            set_screen_reader(True)
        # The controls are registered once the application is; both take
        # their time on a loaded machine.
        wait_for(lambda: [a for a in applications_of(process.pid) if controls_of(a) >= CONTROLS])
        time.sleep(0.5)  # a second registration would show by now
        apps = wait_for(lambda: applications_of(process.pid)) or []
        check(len(apps) == 1, f"{label}: the registry lists {len(apps)} application(s) for the process, wants 1")
        if apps:
            count = wait_for(lambda: controls_of(apps[0])) or 0
            check(count == CONTROLS, f"{label}: the application holds {count} controls, wants {CONTROLS}")
    set_screen_reader(False)


def main():
    global CONTROLS
    if len(sys.argv) != 3:
        print("usage: desktop_session_test.py VORNIC CONTROLS_FILE", file=sys.stderr)
        return 2
    vornic = sys.argv[1]
    with open(sys.argv[2], encoding="utf-8") as controls:
        CONTROLS = sum(1 for _ in controls)
    for var in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP"):
        if not os.environ.get(var):
            print(f"desktop_session_test: {var} is not set; run it in tests/qtcommon/desktop-session.sh",
                  file=sys.stderr)
            return 1

    with Program(vornic) as process:
        check(wait_for(lambda: window_shown(process.pid)) is not None, "no theme asked: the window shows")
        gtk = sorted(lib for lib in mapped_libraries(process.pid) if "libgtk" in lib or "libgdk-3" in lib)
        check(not gtk, "no theme asked: no GTK library mapped" + (": " + ", ".join(gtk) if gtk else ""))
    with Program(vornic, QT_QPA_PLATFORMTHEME="gtk3") as process:
        check(wait_for(lambda: window_shown(process.pid)) is not None, "QT_QPA_PLATFORMTHEME=gtk3: the window shows")
        libraries = mapped_libraries(process.pid)
        check(any("libqgtk3.so" in lib for lib in libraries) and any("libgtk-3" in lib for lib in libraries),
              "QT_QPA_PLATFORMTHEME=gtk3: the GTK 3 theme is loaded")

    check_registry(vornic, "screen reader on at the start", True)
    check_registry(vornic, "screen reader switched on after the start", False)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
