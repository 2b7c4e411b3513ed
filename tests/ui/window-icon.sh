#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The window's icon property (_NET_WM_ICON) on a private X server at scale
# factors 1 and 2: it offers the 16 and 32 pixel images of the theme (the
# window's own pixels, res/Vornic16.xpm and Vornic32.xpm, with the light rim
# that shows them on a dark title bar) and its larger renderings of 48, 64
# and 128 pixels, so that a window manager never scales a small image up.
#   window-icon.sh VORNIC SOURCE_DIR BUILD_DIR
x11_name=window-icon
vornic=$1
src=$2
build=$3
. "$(dirname "$0")/x11-session.sh"

# XPM to the property's words: one ARGB number a pixel, row by row.
x11_start_server

for scale in 1 2; do
    QT_SCALE_FACTOR=$scale "$vornic" 2>"$x11_tmp/vornic.err" &
    x11_vornic_pid=$!
    # Up to ten seconds for the window titled Kelvaro to carry its icon.
    words=""
    i=0
    while [ $i -lt 100 ]; do
        id=$(xwininfo -root -tree 2>/dev/null | grep -F ' "Kelvaro": ' | awk '{ print $1; exit }')
        if [ -n "$id" ]; then
            words=$(xprop -notype -id "$id" -f _NET_WM_ICON 32c '=$0+\n' _NET_WM_ICON 2>/dev/null |
                sed -n 's/^_NET_WM_ICON=//p' | tr -d ' ' | tr ',' '\n')
            [ -n "$words" ] && break
        fi
        sleep 0.1
        i=$((i + 1))
    done
    [ -n "$words" ] || x11_fail "scale $scale: no window titled Kelvaro with an icon appeared"
    printf '%s\n' "$words" >"$x11_tmp/words"

    # Split the property into its images: width, height, width x height pixels.
    rm -f "$x11_tmp"/image-*
    sizes=$(awk -v dir="$x11_tmp" '
        state == 0 { w = $1; state = 1; next }
        state == 1 { h = $1; n = w * h; file = dir "/image-" w "x" h; printf "%sx%s ", w, h; state = n > 0 ? 2 : 0; next }
        state == 2 { print $1 > file; if (--n == 0) { close(file); state = 0 } }
        END { if (state != 0) print "truncated" }' "$x11_tmp/words")
    [ "$sizes" = "16x16 32x32 48x48 64x64 128x128 " ] ||
        x11_fail "scale $scale: the icon property holds $sizes instead of 16, 32, 48, 64 and 128 pixel images"
    for size in 16 32 48 64 128; do
        # The theme's image of that size (16 and 32 pixels made by the build,
        # the others kept in the repository); where it is partly transparent
        # the trip through premultiplied pixels may move a colour a step.
        png=$src/res/linux/icons/${size}x$size/org.kelvaro.Kelvaro.png
        [ "$size" -gt 32 ] || png=$build/res/linux/icons/${size}x$size/org.kelvaro.Kelvaro.png
        convert "$png" -depth 8 RGBA:- |
            od -An -v -tu1 -w4 >"$x11_tmp/want-rgba"
        paste -d ' ' "$x11_tmp/want-rgba" "$x11_tmp/image-${size}x$size" | awk '
            {
                a = int($5 / 16777216); r = int($5 / 65536) % 256; g = int($5 / 256) % 256; b = $5 % 256
                if (a != $4 || (a > 0 && (r - $1 > 2 || $1 - r > 2 || g - $2 > 2 || $2 - g > 2 || b - $3 > 2 || $3 - b > 2))) bad++
            }
            END { exit (NR == '"$((size * size))"' && bad == 0) ? 0 : 1 }' ||
            x11_fail "scale $scale: the $size pixel image is not $png"
    done
    x11_say "scale $scale: $sizes"
    x11_stop "$x11_vornic_pid"
    x11_vornic_pid=""
done
x11_say "the window offers 16 to 128 pixels at scale 1 and 2"
