#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
"""Puts the licence and copyright lines at the top of every file of ours.

    scripts/licence-headers.py          adds the two lines where they are missing
    scripts/licence-headers.py --check  lists the files that lack them; status 1 if any

The files are the repository's (git ls-files; the folder tree when this is no
git checkout). Each gets the lines in its own comment syntax: after a "#!"
line, an XML declaration or the "/* XPM */" line where it has one. Files
that cannot carry a comment are listed in NO_COMMENT and covered by
REUSE.toml instead. Running it twice changes nothing the second time.
"""

import fnmatch
import os
import subprocess
import sys

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
COPYRIGHT = "Copyright (C) 2026 Kelvaro developers"

# Files whose own licence differs: the AppStream metadata is CC0-1.0, as its
# metadata_license says.
LICENCE_OF = {
    "res/linux/*.metainfo.xml": "SPDX-License-Identifier: CC0-1.0",
}

# Formats without comments (or whose parsers take none), and files that keep
# their own licence. REUSE.toml says what covers them.
NO_COMMENT = [
    "COPYING",
    "NEWS",
    "REUSE.toml",
    "*.json",
    "*.png",
    # Qt translation sources: lupdate writes them anew and keeps no comment
    "*.ts",
    "fuzz/corpus/*",
    "res/linux/copyright",
    "tests/data/LICENSE-*",
    "tests/data/decimal-to-double.txt",
]

# (patterns, line prefix, line suffix, first lines to keep above the header)
HASH = ("# ", "")
SLASHES = ("// ", "")
C_BLOCK = ("/* ", " */")
XML = ("<!-- ", " -->")
ROFF = ('.\\" ', "")

STYLES = [
    (["*.cpp", "*.h", "*.hpp", "*.inc"], SLASHES),
    (["*.xpm"], C_BLOCK),
    (["*.sh", "*.py", "*.cmake", "CMakeLists.txt", "Makefile", ".gitignore", "*.supp", "*.dict", "*.tsv",
      "*.desktop", "*.toml", "*.lintian-overrides"], HASH),
    (["*.xml", "*.svg", "*.md"], XML),
    (["*.1"], ROFF),
]


def matches(path, patterns):
    name = os.path.basename(path)
    return any(fnmatch.fnmatch(path, p) or ("/" not in p and fnmatch.fnmatch(name, p)) for p in patterns)


def repository_files(root):
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True, capture_output=True).stdout
        return [f for f in out.decode().split("\0") if f and os.path.isfile(os.path.join(root, f))]
    except (OSError, subprocess.CalledProcessError):
        files = []
        for folder, dirs, names in os.walk(root):
            dirs[:] = [d for d in dirs if d != ".git" and not d.startswith("build")]
            files += [os.path.relpath(os.path.join(folder, n), root) for n in names]
        return sorted(files)


def style_of(path, first_line):
    for patterns, style in STYLES:
        if matches(path, patterns):
            return style
    if first_line.startswith("#!"):
        return HASH
    return None


def licence_of(path):
    for pattern, licence in LICENCE_OF.items():
        if fnmatch.fnmatch(path, pattern):
            return licence
    return LICENCE


def kept_lines(lines, style):
    """How many first lines must stay first: a "#!", an XML declaration, "/* XPM */"."""
    if not lines:
        return 0
    first = lines[0]
    if first.startswith("#!") or first.startswith("<?xml") or (style == C_BLOCK and first.startswith("/* XPM */")):
        return 1
    return 0


def has_header(lines, licence):
    head = "".join(lines[:6])
    return licence in head and COPYRIGHT in head


def with_header(lines, style, licence, path_is_markdown=False):
    prefix, suffix = style
    keep = kept_lines(lines, style)
    header = [prefix + licence + suffix + "\n", prefix + COPYRIGHT + suffix + "\n"]
    rest = lines[keep:]
    if rest and rest[0].strip():
        # A comment of the same kind goes on after an empty comment line; code
        # or a Markdown heading after a blank line. A blank line would show in
        # a man page, so roff goes straight on.
        marker = prefix.rstrip()
        if style in (HASH, SLASHES):
            header.append((marker if rest[0].startswith(marker) else "") + "\n")
        elif path_is_markdown:
            header.append("\n")
    return lines[:keep] + header + rest


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    lacking, unknown, changed = [], [], []
    for path in repository_files(root):
        if matches(path, NO_COMMENT):
            continue
        full = os.path.join(root, path)
        with open(full, encoding="utf-8", errors="surrogateescape", newline="") as f:
            lines = f.readlines()
        licence = licence_of(path)
        if has_header(lines, licence):
            continue
        style = style_of(path, lines[0] if lines else "")
        if style is None:
            unknown.append(path)
            continue
        if check:
            lacking.append(path)
            continue
        with open(full, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
            f.writelines(with_header(lines, style, licence, path.endswith(".md")))
        changed.append(path)
    for path in changed:
        print(f"licence-headers: added to {path}")
    for path in unknown:
        print(f"licence-headers: {path}: no comment syntax known; add one to STYLES or list it in NO_COMMENT "
              "and REUSE.toml", file=sys.stderr)
    for path in lacking:
        print(f"licence-headers: {path} lacks the licence and copyright lines", file=sys.stderr)
    if lacking:
        print("licence-headers: run scripts/licence-headers.py to add them", file=sys.stderr)
    return 1 if lacking or unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
