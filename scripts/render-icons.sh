#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Renders the scalable icon into the theme PNGs kept in the repository, so
# that building needs no SVG renderer. Run it after changing the SVG; the
# icon tests fail while a PNG differs from its rendering.
#   scripts/render-icons.sh        (needs rsvg-convert, librsvg2-bin)
set -eu
cd "$(dirname "$0")/.."
app=org.kelvaro.Kelvaro
dir=res/linux/icons
for size in 22 24 48 64 128 256; do
    mkdir -p "$dir/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" -o "$dir/${size}x${size}/$app.png" "$dir/scalable/$app.svg"
    echo "render-icons: $dir/${size}x${size}/$app.png"
done
