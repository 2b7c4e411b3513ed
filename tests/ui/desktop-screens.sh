#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The real program in a session of tests/qtcommon/desktop-session.sh, in the
# session's style: saves the window, the window with its system menu open
# (a right-click on the window's background) and the About box (the menu's
# "a") as OUTDIR/vornic-NAME.png, vornic-NAME-menu.png and
# vornic-NAME-about.png, and checks that the window and the About box show
# the style's window colour (Adwaita's #353535 dark, #f6f5f4 light). In
# another language the About box has another title and its menu item
# another key: ABOUT_TITLE and ABOUT_KEY ("About Vornic" and "a").
#   desktop-screens.sh VORNIC OUTDIR NAME [ABOUT_TITLE ABOUT_KEY]
set -eu
vornic=$1
outdir=$2
name=$3
about_title=${4:-About Vornic}
about_key=${5:-a}
tmp=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "desktop-screens ($name): $*" >&2
    [ -s "$tmp/vornic.err" ] && sed 's/^/vornic: /' "$tmp/vornic.err" >&2
    exit 1
}
for tool in xdotool xwd xwininfo convert; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
[ "${VORNIC_SESSION_DARK:-}" = 1 ] && want=353535 || want=f6f5f4

# Waits up to ten seconds for a shown window with this exact title; its id.
# Up to thirty seconds for a window, as the other X11 tests give a slow start.
window() {
    i=0
    while [ $i -lt 300 ]; do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.1
        i=$((i + 1))
    done
    return 1
}
visible_count() {
    xdotool search --onlyvisible --class vornic 2>/dev/null | wc -l
}
# The colour of one pixel of a saved image: rrggbb.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr 'A-F' 'a-f'
}
shot() {
    xwd -id "$1" -silent >"$tmp/shot.xwd"
    convert "xwd:$tmp/shot.xwd" "$2"
}
# The window with the menu over it where it shows on the screen, each as
# it draws itself.
shot_with_menu() {
    shot "$1" "$tmp/window.png"
    shot "$2" "$tmp/menu.png"
    # The menu's offset from the window, and a canvas that holds both.
    read -r wx wy ww wh <<EOF
$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
EOF
    read -r mx my mw mh <<EOF
$(xwininfo -id "$2" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }')
EOF
    dx=$((mx - wx)) dy=$((my - wy))
    w=$((dx + mw > ww ? dx + mw : ww)) h=$((dy + mh > wh ? dy + mh : wh))
    convert "$tmp/window.png" -background "#$want" -extent "${w}x${h}" \
        "$tmp/menu.png" -geometry "+$dx+$dy" -composite "$3"
}

"$vornic" 2>"$tmp/vornic.err" &
pid=$!
# Says how the program ended, if it did, when its window does not come.
ended() {
    if kill -0 "$pid" 2>/dev/null; then
        echo "it is still running"
        return
    fi
    status=0
    wait "$pid" || status=$?
    pid=""
    if [ "$status" -gt 128 ]; then
        echo "it was ended by signal $((status - 128))"
    else
        echo "it exited with status $status"
    fi
}
main=$(window Kelvaro) || fail "no window titled Kelvaro appeared within 30 seconds; $(ended)"
sleep 0.3
shot "$main" "$outdir/vornic-$name.png"
got=$(pixel "$outdir/vornic-$name.png" 2 2)
[ "$got" = "$want" ] || fail "the window shows #$got where the style's window colour is #$want"

# The background left of the keys; the menu opens under the pointer.
xdotool mousemove --window "$main" 3 60 click 3
i=0
until [ "$(visible_count)" -ge 2 ]; do
    i=$((i + 1))
    [ $i -lt 100 ] || fail "a right-click on the background opened no system menu"
    sleep 0.1
done
sleep 0.3
menu=$(xdotool search --onlyvisible --class vornic | grep -v "^$main\$" | head -n 1)
shot_with_menu "$main" "$menu" "$outdir/vornic-$name-menu.png"

xdotool key "$about_key"
about=$(window "$about_title") || fail "the menu's \"$about_key\" opened no About box \"$about_title\""
sleep 0.3
shot "$about" "$outdir/vornic-$name-about.png"
got=$(pixel "$outdir/vornic-$name-about.png" 2 2)
[ "$got" = "$want" ] || fail "the About box shows #$got where the style's window colour is #$want"
xdotool key Escape
sleep 0.2
xdotool windowfocus --sync "$main" key Escape
i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -lt 100 ] || fail "Esc did not close the window"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "vornic exited with status $status"
echo "desktop-screens ($name): saved vornic-$name.png, vornic-$name-menu.png, vornic-$name-about.png in $outdir"
