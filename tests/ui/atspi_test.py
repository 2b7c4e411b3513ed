#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The calculator as a screen reader sees it, through AT-SPI only: it starts
# the real window (on the buses of tests/qtcommon/with-a11y-bus.sh), finds
# every key by role and name and presses it through the Action interface,
# types and reads the fields through EditableText and Text, plays a
# calculation and compares it with what vornic-keys prints, checks the
# events a reader gets on Tab and on "±" and "=", reads the About box, and
# hears the tape window's entry of that calculation as a sentence.
# Every wait polls with a time limit; nothing is read right after a press.
#
#   atspi_test.py VORNIC VORNIC_KEYS CONTROLS_FILE
#
# CONTROLS_FILE lists the window's controls (vornic-window-controls).
import os
import re
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 20.0  # seconds for anything to happen on a loaded machine
PM = "\u00b1"



def read_controls(path):
    """The window's controls in template order, as vornic-window-controls
    writes them: (kind, id, token, spoken name, flags, description) each."""
    with open(path, encoding="utf-8") as lines:
        return [tuple(line.rstrip("\n").split("\t")) for line in lines]


# Every button: its spoken name and its role, in template order; and the
# spoken name of each keypad key's driver token. Read by main().
KEYS = []
SPOKEN = {}
TAB_ORDER = []
# What a reader says after each named control's name, by that name.
DESCRIPTIONS = {}
# The road of one calculation, as vornic-keys takes it.
ROAD = "1 . 5 ± . 1 × 2 ± . 0 5 =".split()


def take_controls(path):
    controls = read_controls(path)
    KEYS[:] = [(name, Atspi.Role.TOGGLE_BUTTON if "checkable" in flags.split() else Atspi.Role.PUSH_BUTTON)
               for kind, _, _, name, flags, _ in controls if kind == "button"]
    SPOKEN.update({token: name for kind, _, token, name, _, _ in controls if token})
    DESCRIPTIONS.update({name: description for kind, _, _, name, _, description in controls
                         if kind in ("button", "edit")})
    # The Tab order from the value field: "Exit" has no tab stop and "Copy"
    # is disabled.
    TAB_ORDER[:] = ["value", "error"] + [name for name, _ in KEYS[2:]] + ["value"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, what, timeout=TIMEOUT, on_timeout=None):
    """Runs the event loop until condition() is true; fails after timeout,
    saying what on_timeout() gives, if there is one."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what + (": " + on_timeout() if on_timeout else ""))
        time.sleep(0.02)


class Events:
    """Every event a screen reader would hear, in the order it came."""

    TYPES = [
        "object:state-changed:focused",
        "object:state-changed:checked",
        "object:state-changed:showing",
        "object:text-caret-moved",
        "object:text-selection-changed",
        "object:text-changed",
    ]

    def __init__(self):
        self.log = []
        self.listener = Atspi.EventListener.new(self._on_event)
        for event_type in self.TYPES:
            self.listener.register(event_type)

    def _on_event(self, event):
        try:
            name = event.source.get_name()
            role = event.source.get_role()
        except GLib.Error:
            name, role = None, None
        self.log.append((event.type, name, role, event.detail1, event.detail2,
                         event.any_data if isinstance(event.any_data, str) else None, event.source))

    def mark(self):
        pump()
        return len(self.log)

    def since(self, mark):
        return self.log[mark:]


def children(obj):
    return [obj.get_child_at_index(i) for i in range(obj.get_child_count())]


def find_all(root, predicate):
    found = []
    for child in children(root):
        if child is None:
            continue
        if predicate(child):
            found.append(child)
        found.extend(find_all(child, predicate))
    return found


def states(obj):
    return obj.get_state_set()


def text_of(obj):
    return obj.get_text(0, obj.get_character_count())


def press(obj):
    check("Action" in obj.get_interfaces(), f"{obj.get_name()!r} has no Action interface")
    with warnings.catch_warnings():
        # Deprecated in the GObject binding, yet its only way to an action's own name.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
    check("Press" in names, f"{obj.get_name()!r} has no Press action, only {names}")
    check(obj.do_action(names.index("Press")), f"pressing {obj.get_name()!r} failed")


def find_app(pid):
    def app():
        desktop = Atspi.get_desktop(0)
        for candidate in children(desktop):
            if candidate is not None and candidate.get_process_id() == pid and candidate.get_child_count() > 0:
                return candidate
        return None
    return wait_for(app, "the calculator to appear on the accessibility bus")


def find_window(app, title):
    def window():
        for candidate in children(app):
            if candidate is not None and candidate.get_name() == title \
                    and states(candidate).contains(Atspi.StateType.SHOWING):
                return candidate
        return None
    return wait_for(window, f"the window {title!r}")


def key(modifiers, keysym):
    """Types a key through the registry, with the modifiers (X masks) locked
    while it goes down and up."""
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


XK_Tab = 0xFF09
XK_v = 0x0076
KEYCODE_ALT_L, KEYCODE_SPACE, KEYCODE_A, KEYCODE_H = 64, 65, 38, 43  # the X server's default keymap (evdev)
SHIFT, CONTROL, ALT = 1 << 0, 1 << 2, 1 << 3  # ShiftMask, ControlMask, Mod1Mask


def focused_name(window):
    found = find_all(window, lambda o: states(o).contains(Atspi.StateType.FOCUSED))
    return found[0].get_name() if found else None


def check_keys(window):
    controls = {}
    for name, role in KEYS:
        found = find_all(window, lambda o, n=name, r=role: o.get_role() == r and o.get_name() == n)
        check(len(found) == 1, f"{len(found)} controls with role {role.value_nick} and name {name!r}")
        controls[name] = found[0]
    labels = find_all(window, lambda o: o.get_role() == Atspi.Role.LABEL)
    check([label.get_name() for label in labels] == [PM],
          f"the labels are {[label.get_name() for label in labels]!r}, not the one \"±\" between the fields")
    check(labels[0].get_name() != controls["plus or minus"].get_name(),
          "the \"±\" label and the \"±\" key have the same name")
    # Orca reads a dialog's unrelated labels of three words or more as its
    # description ("Kelvaro dialog plus or minus").
    described = [label.get_name() for label in labels
                 if not label.get_relation_set() and len(label.get_name().split()) >= 3]
    check(not described, f"labels read as the dialog's description: {described!r}")
    return controls


def check_descriptions(window):
    """Every key, "Exit", "Copy" and both fields describe themselves (their
    tooltip, or the shorter text given for a reader) in a few words that do
    not say the name again: a reader says the name first."""
    for name, description in DESCRIPTIONS.items():
        check(description, f"{name!r} has no description in the window's template")
        found = find_all(window, lambda o, n=name: o.get_name() == n and o.get_role() != Atspi.Role.LABEL)
        check(len(found) == 1, f"{len(found)} controls named {name!r}")
        told = found[0].get_description()
        check(told == description, f"{name!r} is described as {told!r}, not {description!r}")
        check(not re.search(rf"\b{re.escape(name)}\b", told, re.IGNORECASE),
              f"the description of {name!r} says its name again: {told!r}")
        check(len(told.split()) <= 10, f"the description of {name!r} is long: {told!r}")


def check_fields(window):
    fields = find_all(window, lambda o: o.get_role() == Atspi.Role.TEXT)
    check([f.get_name() for f in fields] == ["value", "error"],
          f"the fields are named {[f.get_name() for f in fields]!r}, not 'value' and 'error'")
    value, error = fields
    for field in fields:
        check({"Text", "EditableText"} <= set(field.get_interfaces()),
              f"{field.get_name()!r} lacks the Text or EditableText interface")
    check(states(value).contains(Atspi.StateType.FOCUSED), "the value field does not have the focus at the start")
    # Typed through EditableText, read back through Text.
    error.set_text_contents("0.5")
    error.insert_text(0, "1", 1)
    error.delete_text(1, 2)
    wait_for(lambda: text_of(error) == "1.5", "the error field to read '1.5'")
    error.set_text_contents("")
    wait_for(lambda: text_of(error) == "", "the error field to be empty")
    return value, error


def check_changed_part(events, controls, value):
    """A text-changed event carries the changed part, not the whole texts."""
    def text_changes(mark):
        return [(e[0].rsplit(":", 1)[1], e[3], e[4], e[5]) for e in events.since(mark)
                if e[0].startswith("object:text-changed") and e[1] == "value"]

    value.set_text_contents("1234567")
    wait_for(lambda: text_of(value) == "1234567", "the value field to read '1234567'")
    mark = events.mark()
    press(controls["eight"])
    wait_for(lambda: text_of(value) == "12345678", "the key 8 to be appended")
    wait_for(lambda: text_changes(mark), "the key 8 to be told")
    check(text_changes(mark) == [("insert", 7, 1, "8")], f"the key 8 was told as {text_changes(mark)}")

    # 100 + 10 = gives 110, and "=" again 120: the change is the middle "1".
    press(controls["clear"])
    for name, shown in (("one", "1"), ("zero", "10"), ("zero", "100"), ("plus", ""), ("one", "1"), ("zero", "10"),
                        ("equals", "110")):
        press(controls[name])
        wait_for(lambda t=shown: text_of(value) == t, f"{name!r} to show {shown!r}",
                 on_timeout=lambda: repr(text_of(value)))
    mark = events.mark()
    press(controls["equals"])
    wait_for(lambda: text_of(value) == "120", "\"=\" again to show 120")
    wait_for(lambda: len(text_changes(mark)) >= 2, "the second \"=\" to be told")
    check(text_changes(mark) == [("delete", 1, 1, "1"), ("insert", 1, 1, "2")],
          f"110 becoming 120 was told as {text_changes(mark)}")
    press(controls["clear"])
    wait_for(lambda: text_of(value) == "", "Clear to empty the value field")


def check_tab_into_text(events, window, value, error):
    value.set_text_contents("12.5")
    error.set_text_contents("0.35")
    wait_for(lambda: text_of(value) == "12.5" and text_of(error) == "0.35", "both fields to hold text")
    for keys, field, text in ((0, error, "0.35"), (SHIFT, value, "12.5")):
        mark = events.mark()
        key(keys, XK_Tab)
        name = field.get_name()

        def told():
            log = events.since(mark)
            kinds = [e[0] for e in log if e[1] == name]
            return "object:text-selection-changed" in kinds and "object:state-changed:focused" in kinds
        wait_for(told, f"Tab into the {name} field to be told",
                 on_timeout=lambda: f"the focus is on {focused_name(window)!r}; events {[e[:2] for e in events.since(mark)]}")
        log = [e for e in events.since(mark) if e[1] == name]
        kinds = [e[0] for e in log if e[0] != "object:state-changed:focused" or e[3] == 1]
        first = kinds.index("object:state-changed:focused")
        for later in ("object:text-caret-moved", "object:text-selection-changed"):
            check(later not in kinds[:first],
                  f"Tab into the {name} field: {later} came before the focus: {kinds}")
        check(field.get_name() == name, f"the {name} field is named {field.get_name()!r} once it has the focus")
        selection = field.get_selection(0)
        check((selection.start_offset, selection.end_offset) == (0, len(text)),
              f"Tab into the {name} field selected {selection.start_offset}..{selection.end_offset}")
    value.set_text_contents("")
    error.set_text_contents("")


def check_tab_order(events, window):
    wait_for(lambda: focused_name(window) == "value", "the focus to be in the value field")
    order = ["value"]
    for _ in TAB_ORDER[1:]:
        before = order[-1]
        key(0, XK_Tab)
        order.append(wait_for(lambda b=before: (lambda n: n if n and n != b else None)(focused_name(window)),
                              f"Tab to move on from {before!r}"))
    check(order == TAB_ORDER, f"the Tab order is {order}")


def check_toggle_and_road(events, window, controls, value, error, keys_program):
    toggle = controls["plus or minus"]
    check(not states(toggle).contains(Atspi.StateType.CHECKED), "\"±\" is pressed before any key")
    mark = events.mark()
    press(toggle)
    wait_for(lambda: states(toggle).contains(Atspi.StateType.CHECKED), "\"±\" to be pressed")
    wait_for(lambda: any(e[0] == "object:state-changed:checked" and e[1] == "plus or minus" and e[3] == 1
                         for e in events.since(mark)), "the reader to be told \"±\" is pressed")
    press(toggle)
    wait_for(lambda: not states(toggle).contains(Atspi.StateType.CHECKED), "\"±\" to be released")

    mark = events.mark()
    press(controls["clear"])
    wait_for(lambda: text_of(value) == "" and text_of(error) == "", "Clear to empty the fields")
    cleared = f"blank {PM} blank"
    wait_for(lambda: any(e[0] == "object:state-changed:showing" and e[2] == Atspi.Role.NOTIFICATION and e[3] == 1
                         and e[1] == cleared for e in events.since(mark)),
             f"Clear to be announced as {cleared!r}")
    # A pushed key clicks after a moment, as on the screen, so every step
    # waits for what vornic-keys shows after that key.
    trace = subprocess.run([keys_program, "--trace"] + ROAD, capture_output=True, text=True,
                           check=True).stdout.splitlines(True)
    expected = subprocess.run([keys_program] + ROAD, capture_output=True, text=True, check=True).stdout
    check(len(trace) == len(ROAD) and trace[-1] == expected, f"vornic-keys --trace printed {trace!r}")
    in_error = False
    for step, shown in zip(ROAD, trace):
        if step == "=":
            mark = events.mark()
        press(controls[SPOKEN[step]])
        # "±" switches the field; "×" and "=" go back to the value.
        in_error = not in_error if step == PM else in_error and step not in ("×", "=")
        wait_for(lambda e=in_error, t=shown: f"{text_of(value)}\t{text_of(error)}\n" == t
                 and states(toggle).contains(Atspi.StateType.CHECKED) == e,
                 f"{step!r} to show {shown!r}, with \"±\" {'pressed' if in_error else 'not pressed'}",
                 on_timeout=lambda: f"{text_of(value)!r} {text_of(error)!r}")
    announcement = f"{expected.split()[0]} {PM} {expected.split()[1]}"

    def announced():
        return any(e[0] == "object:state-changed:showing" and e[2] == Atspi.Role.NOTIFICATION and e[3] == 1
                   and e[1] == announcement for e in events.since(mark))
    wait_for(announced, f"the result to be announced as {announcement!r}")
    check(not states(toggle).contains(Atspi.StateType.CHECKED), "\"±\" stays pressed after \"×\" and \"=\"")
    return expected


def check_pair_paste(events, window, value, error):
    """A pair pasted with Ctrl+V into the value field fills the error field
    too, where the focus is not: the reader is told both texts."""
    value.grab_focus()
    wait_for(lambda: focused_name(window) == "value", "the focus to go to the value field")
    # xclip stays behind to serve the clipboard, until the X server ends.
    subprocess.run(["xclip", "-selection", "clipboard"], input=f"12.5 {PM} 0.3\n", text=True, check=True)
    mark = events.mark()
    key(CONTROL, XK_v)
    wait_for(lambda: (text_of(value), text_of(error)) == ("12.5", "0.3"), "the pasted pair to fill both fields")
    announcement = f"12.5 {PM} 0.3"

    def announced():
        return any(e[0] == "object:state-changed:showing" and e[2] == Atspi.Role.NOTIFICATION and e[3] == 1
                   and e[1] == announcement for e in events.since(mark))
    wait_for(announced, f"the pasted pair to be announced as {announcement!r}")


def open_system_menu(events):
    """Opens the focused window's system menu with Alt+Space and returns
    the names of its items."""
    # Alt+Space: the X keycodes of Alt_L and space on the X server's own
    # keymap, held as a user holds them (the registry's keysyms cannot hold
    # a modifier down).
    mark = events.mark()
    Atspi.generate_keyboard_event(KEYCODE_ALT_L, None, Atspi.KeySynthType.PRESS)
    Atspi.generate_keyboard_event(KEYCODE_SPACE, None, Atspi.KeySynthType.PRESSRELEASE)
    Atspi.generate_keyboard_event(KEYCODE_ALT_L, None, Atspi.KeySynthType.RELEASE)

    # A popup menu is no child of the application; a reader learns of it
    # from its events.
    def menu():
        for event in events.since(mark):
            if event[0] == "object:state-changed:showing" and event[3] == 1 and event[6] is not None \
                    and event[2] in (Atspi.Role.MENU, Atspi.Role.POPUP_MENU):
                return event[6]
        return None
    return [o.get_name() for o in find_all(wait_for(menu, "the system menu"),
                                           lambda o: o.get_role() == Atspi.Role.MENU_ITEM)]


def check_about(events, app, window):
    items = open_system_menu(events)
    check("About Vornic..." in items, f"the system menu holds {items!r}")
    # "a" goes down in the menu and comes up in the About box: Qt 6.4 holds
    # each key until the registry answers and then loses (and leaks) one
    # whose window has gone, such as the menu's.
    Atspi.generate_keyboard_event(KEYCODE_A, None, Atspi.KeySynthType.PRESS)
    about = find_window(app, "About Vornic")
    Atspi.generate_keyboard_event(KEYCODE_A, None, Atspi.KeySynthType.RELEASE)
    labels = [o.get_name() for o in find_all(about, lambda o: o.get_role() == Atspi.Role.LABEL)]
    check(labels == ["Vornic Version 1.5", f"Calculator for value {PM} error", "Copyright (C) Kelvaro developers"],
          f"the About box reads {labels!r}")
    icons = find_all(about, lambda o: o.get_role() == Atspi.Role.IMAGE)
    check([o.get_name() for o in icons] == ["Kelvaro"], f"the About box's images are {[o.get_name() for o in icons]}")
    fillers = find_all(about, lambda o: o.get_role() == Atspi.Role.FILLER)
    check(not fillers, "the About box has fillers")
    ok = find_all(about, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "OK")
    check(len(ok) == 1, "the About box has no OK button")
    press(ok[0])
    wait_for(lambda: not find_all(app, lambda o: o.get_name() == "About Vornic"
                                  and states(o).contains(Atspi.StateType.SHOWING)), "the About box to close")


def check_tape(events, app, keys_program):
    """The system menu's History... opens the tape; its list "Entries" ends
    with the road's entry, read as a sentence of the keys' spoken names."""
    items = open_system_menu(events)
    check("History..." in items, f"the system menu holds {items!r}")
    Atspi.generate_keyboard_event(KEYCODE_H, None, Atspi.KeySynthType.PRESS)
    tape = find_window(app, "Vornic History")
    Atspi.generate_keyboard_event(KEYCODE_H, None, Atspi.KeySynthType.RELEASE)
    line = subprocess.run([keys_program, "--tape"] + ROAD, capture_output=True, text=True,
                          check=True).stdout.splitlines()[-1]
    sentence = line.replace(f" {PM} ", " plus or minus ").replace(" \u00d7 ", " times ").replace(" = ", " equals ")
    lists = find_all(tape, lambda o: o.get_role() == Atspi.Role.LIST and o.get_name() == "Entries")
    check(len(lists) == 1, "the tape window has no list named 'Entries'")

    def names():
        return [o.get_name() for o in find_all(lists[0], lambda o: o.get_role() == Atspi.Role.LIST_ITEM)]
    wait_for(lambda: names() and names()[-1] == sentence, f"the newest entry to be read as {sentence!r}",
             on_timeout=lambda: f"the entries are read as {names()!r}")
    close = find_all(tape, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "Close")
    check(len(close) == 1, "the tape window has no Close button")
    press(close[0])
    wait_for(lambda: not find_all(app, lambda o: o.get_name() == "Vornic History"
                                  and states(o).contains(Atspi.StateType.SHOWING)), "the tape window to close")


def main():
    vornic, keys_program = sys.argv[1], sys.argv[2]
    take_controls(sys.argv[3])
    Atspi.init()
    events = Events()
    # A tape of this run's entries alone.
    state_home = tempfile.TemporaryDirectory()
    process = subprocess.Popen([vornic], stderr=subprocess.PIPE, text=True,
                               env=dict(os.environ, XDG_STATE_HOME=state_home.name))
    try:
        app = find_app(process.pid)
        window = find_window(app, "Kelvaro")
        check(window.get_role() == Atspi.Role.DIALOG, f"the window is a {window.get_role_name()}")
        controls = check_keys(window)
        print("atspi: every key found by role and name")
        check_descriptions(window)
        print("atspi: every key, Exit, Copy and both fields are described in a few words, without their name")
        value, error = check_fields(window)
        print("atspi: the fields 'value' and 'error' typed and read")
        check_tab_into_text(events, window, value, error)
        print("atspi: Tab into a field holding text tells the focus first, then the selection")
        check_tab_order(events, window)
        print("atspi: Tab goes through the controls in template order")
        check_changed_part(events, controls, value)
        print("atspi: a key's text change carries only the changed part")
        result = check_toggle_and_road(events, window, controls, value, error, keys_program)
        print(f"atspi: \"±\" toggles pressed and not pressed; the road gives {result.strip()!r}, announced")
        check_pair_paste(events, window, value, error)
        print("atspi: a pair pasted into the value field fills both fields and is announced")
        check_about(events, app, window)
        print("atspi: the About box reads its three texts and its named icon")
        check_tape(events, app, keys_program)
        print("atspi: the tape window reads the road's entry as a sentence")
        press(controls["exit"])
        status = process.wait(timeout=TIMEOUT)
        check(status == 0, f"vornic exited with status {status}")
    except Failure as failure:
        print(f"atspi: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        stderr = process.stderr.read()
        if stderr:
            sys.stderr.write("".join("vornic: " + line for line in stderr.splitlines(True)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
