#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The real window in German and in French, as a screen reader sees it:
# started with LANG=de_DE.UTF-8 (fr_FR.UTF-8), the keys carry their names
# in that language, the system menu its items, and the About box its title
# and texts. Runs on the accessibility bus of with-a11y-bus.sh, like
# atspi_test.py, whose helpers it uses.
#   atspi_language_test.py VORNIC
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import (Atspi, Events, Failure, check, find_all, find_app, find_window,  # noqa: E402
                        open_system_menu, press)

PM = "\u00b1"

# What each language shows and says: a selection of the keys' names, the
# system menu's item and the key that chooses it (X keycodes of the
# server's default keymap), the About box's title and texts.
LANGUAGES = {
    "de_DE.UTF-8": {
        "keys": ["eins", "null", "plus", "mal", "geteilt durch", "Wurzel", "Potenz", "gleich",
                 "plus minus", "löschen", "speichern", "Speicher abrufen", "beenden"],
        "fields": ["Wert", "Fehler"],
        "menu": ["Schließen", "Über Vornic …", "Verlauf..."],
        "mnemonic": 56,  # b
        "about": "Über Vornic",
        "labels": ["Vornic Version 1.5", f"Rechner für Wert {PM} Fehler", "Copyright (C) Kelvaro-Entwickler"],
    },
    "fr_FR.UTF-8": {
        "keys": ["un", "zéro", "plus", "multiplié par", "divisé par", "racine", "puissance", "égal",
                 "plus ou moins", "effacer", "mémoriser", "rappel mémoire", "sortir"],
        "fields": ["valeur", "erreur"],
        "menu": ["Fermer", "À propos de Vornic…", "Historique..."],
        "mnemonic": 33,  # p
        "about": "À propos de Vornic",
        "labels": ["Vornic version 1.5", f"Calculatrice pour valeur {PM} erreur", "© Les développeurs de Kelvaro"],
    },
}


def check_language(vornic, lang, want, events):
    env = dict(os.environ, LANG=lang)
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    process = subprocess.Popen([vornic], stderr=subprocess.PIPE, text=True, env=env)
    try:
        app = find_app(process.pid)
        window = find_window(app, "Kelvaro")
        names = {o.get_name() for o in find_all(window, lambda o: o.get_role() in (
            Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.TEXT))}
        missing = [name for name in want["keys"] + want["fields"] if name not in names]
        check(not missing, f"{lang}: no control is named {missing!r}; the names are {sorted(names)!r}")

        items = open_system_menu(events)
        check(items == want["menu"], f"{lang}: the system menu holds {items!r}")
        Atspi.generate_keyboard_event(want["mnemonic"], None, Atspi.KeySynthType.PRESS)
        about = find_window(app, want["about"])
        Atspi.generate_keyboard_event(want["mnemonic"], None, Atspi.KeySynthType.RELEASE)
        labels = [o.get_name() for o in find_all(about, lambda o: o.get_role() == Atspi.Role.LABEL)]
        check(labels == want["labels"], f"{lang}: the About box reads {labels!r}")
        ok = find_all(about, lambda o: o.get_role() == Atspi.Role.PUSH_BUTTON and o.get_name() == "OK")
        check(len(ok) == 1, f"{lang}: the About box has no OK button")
        press(ok[0])
        process.terminate()
        process.wait(timeout=20)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        stderr = process.stderr.read()
        if stderr:
            sys.stderr.write("".join("vornic: " + line for line in stderr.splitlines(True)))


def main():
    vornic = sys.argv[1]
    Atspi.init()
    events = Events()
    try:
        for lang, want in LANGUAGES.items():
            check_language(vornic, lang, want, events)
            print(f"atspi-language: {lang}: the keys, the fields, the system menu and the About box")
    except Failure as failure:
        print(f"atspi-language: FAILED: {failure}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
