#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Plays every worked example of the manual on the key driver and compares
# both shown texts exactly:
#     manual_examples_test.py VORNIC-KEYS MANUAL.html...
# An example is an element of class "example" with one <kbd class="keys">
# (the keys, separated by blanks, as vornic-keys takes them) and one
# <samp class="value"> and <samp class="error"> (what the fields show).
# Keys outside an example, or an example missing a part, fail too: such a
# text would go unchecked.
import html.parser
import subprocess
import sys

PARTS = (("kbd", "keys"), ("samp", "value"), ("samp", "error"))
VOID = {"meta", "br", "hr", "img", "link", "input", "col", "area", "base", "wbr"}


class ExampleParser(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.stack = []  # (tag, classes, line)
        self.examples = []  # dicts: line, keys, value, error
        self.faults = []
        self.part = None  # (name, text pieces) while inside a part

    def handle_starttag(self, tag, attrs):
        classes = (dict(attrs).get("class") or "").split()
        line = self.getpos()[0]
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


def main():
    keys_driver, manuals = sys.argv[1], sys.argv[2:]
    failures = 0
    for manual in manuals:
        parser = ExampleParser()
        with open(manual, encoding="utf-8") as f:
            parser.feed(f.read())
        parser.close()
        for fault in parser.faults:
            print(f"{manual}: {fault}")
            failures += 1
        if not parser.examples:
            print(f"{manual}: no examples found")
            failures += 1
        for example in parser.examples:
            missing = [name for _, name in PARTS if name not in example]
            if missing:
                print(f"{manual}: line {example['line']}: the example lacks {', '.join(missing)}")
                failures += 1
                continue
            keys = example["keys"].split()
            run = subprocess.run([keys_driver, *keys], capture_output=True, text=True)
            expected = f"{example['value']}\t{example['error']}\n"
            if run.returncode != 0 or run.stdout != expected:
                print(f"{manual}: line {example['line']}: {example['keys']!r} shows {run.stdout!r}"
                      f" (status {run.returncode}{', ' + run.stderr.strip() if run.stderr else ''}),"
                      f" the manual says {expected!r}")
                failures += 1
        print(f"{manual}: {len(parser.examples)} examples played")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
