#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The manual check fails each kind of fault it is there for, and passes a
# sound translation, on a small English manual and its translations:
#     manual_check_test.py VORNIC-KEYS
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "manual_examples_test.py")

ENGLISH = """<!DOCTYPE html>
<html lang="en"><body>
<p><a href="#calculator">The calculator window</a>, <a href="#about">The About box</a></p>
<h2 id="calculator">The calculator window</h2>
<table>
<tr class="example"><td><kbd class="keys">1 . 5 Root 2 =</kbd></td><td><samp class="value">1.2</samp></td><td><samp class="error">0.0</samp></td></tr>
<tr class="example"><td><kbd class="keys">2 + 3 =</kbd></td><td><samp class="value">5</samp></td><td><samp class="error">0</samp></td></tr>
<tr class="example"><td><kbd class="keys">1 + 1 = =</kbd></td><td><samp class="value">3</samp></td><td><samp class="error">0</samp></td><td><samp class="tape">1 + 1 = 2 ± 0
2 ± 0 + 1 = 3 ± 0</samp></td></tr>
</table>
<h2 id="about">The About box</h2>
</body></html>
"""

GERMAN = (ENGLISH.replace('lang="en"', 'lang="de"')
          .replace("The calculator window", "Das Rechnerfenster")
          .replace("The About box", "Das Fenster „Über Vornic“"))

# (what is wrong, file name, its text, a piece of what the check must say)
CASES = [
    ("an id translated", "manual.de.html", GERMAN.replace('"calculator"', '"rechner"'),
     "its ids are not the English manual's: missing ['calculator'], extra ['rechner']"),
    ("a link to no id", "manual.de.html", GERMAN.replace('href="#about"', 'href="#ueber"'),
     "the link to #ueber leads to no id"),
    ("the topics reordered", "manual.de.html",
     GERMAN.replace('id="calculator"', 'id="x"').replace('id="about"', 'id="calculator"').replace('id="x"', 'id="about"'),
     "out of order"),
    ("a decimal comma in a shown number", "manual.de.html", GERMAN.replace(">1.2<", ">1,2<"),
     "('1 . 5 Root 2 =', '1,2', '0.0') is in English line 6: ('1 . 5 Root 2 =', '1.2', '0.0')"),
    ("a key token translated", "manual.de.html", GERMAN.replace(" Root ", " Wurz. "),
     "('1 . 5 Wurz. 2 =', '1.2', '0.0') is in English"),
    ("an example left out", "manual.de.html", "\n".join(l for l in GERMAN.split("\n") if "2 + 3" not in l),
     "the English manual's example of line 7: ('2 + 3 =', '5', '0') is missing"),
    ("an example added", "manual.de.html",
     GERMAN.replace("</table>", '<tr class="example"><td><kbd class="keys">1 - 1 =</kbd></td><td><samp class="value">0</samp></td><td><samp class="error">0</samp></td></tr>\n</table>'),
     "('1 - 1 =', '0', '0') is not in the English manual"),
    ("a tape left out", "manual.de.html", GERMAN.replace('<samp class="tape">', "<samp>"),
     "('1 + 1 = =', '3', '0') is in English line 8: ('1 + 1 = =', '3', '0', '1 + 1 = 2 ± 0\\n2 ± 0 + 1 = 3 ± 0')"),
    ("no lang on html", "manual.de.html", GERMAN.replace(' lang="de"', ""), "<html lang> is None, the file's name says 'de'"),
    ("the wrong lang", "manual.fr.html", GERMAN, "<html lang> is 'de', the file's name says 'fr'"),
]


def run(keys_driver, folder, name, text, like):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    args = [sys.executable, CHECK, keys_driver, path] + (["--like", os.path.join(folder, "manual.html")] if like else [])
    return subprocess.run(args, capture_output=True, text=True)


def main():
    keys_driver = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        english = run(keys_driver, folder, "manual.html", ENGLISH, False)
        sound = run(keys_driver, folder, "manual.de.html", GERMAN, True)
        for what, result in (("the English manual", english), ("a sound translation", sound)):
            if result.returncode != 0:
                print(f"{what} failed the check:\n{result.stdout}{result.stderr}")
                failures += 1
        cases = CASES + [("a wrong example in English", "manual.html", ENGLISH.replace(">5<", ">6<"),
                          "'2 + 3 =' shows '5\\t0\\n' (status 0), the manual says '6\\t0\\n'"),
                         ("a wrong entry on the tape", "manual.html", ENGLISH.replace("= 3 ± 0<", "= 3 ± 1<"),
                          "'1 + 1 = =' shows '3\\t0\\n1 + 1 = 2 ± 0\\n2 ± 0 + 1 = 3 ± 0\\n' (status 0),"
                          " the manual says '3\\t0\\n1 + 1 = 2 ± 0\\n2 ± 0 + 1 = 3 ± 1\\n'"),
                         ("an entry missing from the tape", "manual.html", ENGLISH.replace("\n2 ± 0 + 1 = 3 ± 0<", "<"),
                          "the manual says '3\\t0\\n1 + 1 = 2 ± 0\\n'")]
        for what, name, text, expected in cases:
            result = run(keys_driver, folder, name, text, name != "manual.html")
            if result.returncode != 1 or expected not in result.stdout:
                print(f"{what}: status {result.returncode}, expected 1 and a line with {expected!r}:\n"
                      f"{result.stdout}{result.stderr}")
                failures += 1
    print(f"{len(cases) + 2} manuals checked, {failures} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
