#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Plays every worked example of a manual on the key driver and compares
# both shown texts exactly:
#     manual_examples_test.py VORNIC-KEYS MANUAL.html [--like ENGLISH.html]
# An example is an element of class "example" with one <kbd class="keys">
# (the keys, separated by blanks, as vornic-keys takes them) and one
# <samp class="value"> and <samp class="error"> (what the fields show).
# Keys outside an example, or an example missing a part, fail too: such a
# text would go unchecked. An example may also hold a <samp class="tape">:
# the entries the keys leave in the history, one a line, which must be what
# vornic-keys --tape prints after the fields. Every link within the manual
# must lead to an id.
#
# A translation (manual.<language>.html) is given --like and the English
# manual: it must say its language on <html lang>, and have the same ids and
# the same examples in the same order, so that F1 and links land on the same
# topics and no translation falls behind the English one unnoticed.
import difflib
import html.parser
import os
import re
import subprocess
import sys

PARTS = (("kbd", "keys"), ("samp", "value"), ("samp", "error"), ("samp", "tape"))
REQUIRED = ("keys", "value", "error")
VOID = {"meta", "br", "hr", "img", "link", "input", "col", "area", "base", "wbr"}


class ExampleParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack = []  # (tag, classes, line)
        self.examples = []  # dicts: line, keys, value, error
        self.faults = []
        self.part = None  # (name, text pieces) while inside a part
        self.ids = []
        self.links = []  # (line, target) of every href="#target"
        self.lang = None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        classes = (attributes.get("class") or "").split()
        line = self.getpos()[0]
        if attributes.get("id"):
            self.ids.append(attributes["id"])
        if (attributes.get("href") or "").startswith("#"):
            self.links.append((line, attributes["href"][1:]))
        if tag == "html":
            self.lang = attributes.get("lang")
        for part_tag, name in PARTS:
            if tag == part_tag and name in classes:
                example = self.current_example()
                if example is None:
                    self.faults.append(f"line {line}: <{tag} class=\"{name}\"> outside an example")
                elif name in example:
                    self.faults.append(f"line {line}: a second {name} in the example of line {example['line']}")
                else:
                    self.part = (name, [])
        if "example" in classes:
            self.examples.append({"line": line})
        if tag not in VOID:
            self.stack.append((tag, classes, line))

    def handle_endtag(self, tag):
        if self.part and tag in ("kbd", "samp"):
            name, pieces = self.part
            self.current_example()[name] = "".join(pieces)
            self.part = None
        while self.stack:
            open_tag, classes, line = self.stack.pop()
            if open_tag == tag:
                break

    def handle_data(self, data):
        if self.part:
            self.part[1].append(data)

    def current_example(self):
        for open_tag, classes, line in reversed(self.stack):
            if "example" in classes:
                for example in reversed(self.examples):
                    if example["line"] == line:
                        return example
        return None


def read_manual(path):
    parser = ExampleParser()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    parser.close()
    return parser


def language_of(path):
    """manual.html is English; manual.de.html German."""
    match = re.fullmatch(r"manual(?:\.([A-Za-z_-]+))?\.html", os.path.basename(path))
    return (match.group(1) or "en") if match else None


def play(keys_driver, manual, parser):
    faults = []
    for example in parser.examples:
        missing = [name for name in REQUIRED if name not in example]
        if missing:
            faults.append(f"line {example['line']}: the example lacks {', '.join(missing)}")
            continue
        keys = example["keys"].split()
        tape = example.get("tape")
        options = [] if tape is None else ["--tape"]
        run = subprocess.run([keys_driver, *options, *keys], capture_output=True, text=True)
        expected = f"{example['value']}\t{example['error']}\n"
        if tape:  # an empty tape prints no line
            expected += "".join(f"{line}\n" for line in tape.split("\n"))
        if run.returncode != 0 or run.stdout != expected:
            faults.append(f"line {example['line']}: {example['keys']!r} shows {run.stdout!r}"
                          f" (status {run.returncode}{', ' + run.stderr.strip() if run.stderr else ''}),"
                          f" the manual says {expected!r}")
    return faults


def example_texts(parser):
    """Each example's parts, its tape only where it has one."""
    return [tuple(e.get(name) for name in REQUIRED) + ((e["tape"],) if "tape" in e else ())
            for e in parser.examples]


def compare(parser, english):
    """What keeps a translation from matching the English manual."""
    faults = []
    if parser.ids != english.ids:
        missing = [i for i in english.ids if i not in parser.ids]
        extra = [i for i in parser.ids if i not in english.ids]
        faults.append(f"its ids are not the English manual's: missing {missing}, extra {extra}"
                      + ("" if missing or extra else ", out of order"))
    # Matched as sequences, so that one left out or added is named alone.
    mine, theirs = example_texts(parser), example_texts(english)
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, mine, theirs, autojunk=False).get_opcodes():
        if op == "equal":
            continue
        for n in range(max(i2 - i1, j2 - j1)):
            here = f"line {parser.examples[i1 + n]['line']}: {mine[i1 + n]}" if i1 + n < i2 else None
            there = f"line {english.examples[j1 + n]['line']}: {theirs[j1 + n]}" if j1 + n < j2 else None
            if here and there:
                faults.append(f"{here} is in English {there}")
            elif here:
                faults.append(f"{here} is not in the English manual")
            elif there:
                faults.append(f"the English manual's example of {there} is missing")
    return faults


def main():
    args = sys.argv[1:]
    english_path = None
    if len(args) == 4 and args[2] == "--like":
        english_path = args[3]
        args = args[:2]
    if len(args) != 2:
        print("usage: manual_examples_test.py VORNIC-KEYS MANUAL.html [--like ENGLISH.html]", file=sys.stderr)
        return 2
    keys_driver, manual = args
    parser = read_manual(manual)
    faults = list(parser.faults)
    if not parser.examples:
        faults.append("no examples found")
    faults += [f"line {line}: the link to #{target} leads to no id"
               for line, target in parser.links if target not in parser.ids]
    language = language_of(manual)
    if parser.lang != language:
        faults.append(f"<html lang> is {parser.lang!r}, the file's name says {language!r}")
    if english_path:
        faults += compare(parser, read_manual(english_path))
    faults += play(keys_driver, manual, parser)
    for fault in faults:
        print(f"{manual}: {fault}")
    print(f"{manual}: {len(parser.examples)} examples played")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
