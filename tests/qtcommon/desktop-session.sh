#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Runs a command inside a private desktop session and returns its status;
# ends every process of the session afterwards.
#
#   desktop-session.sh [--bus-only | --screen-reader | --no-xsettings | --xfce] [--dark] COMMAND [ARGUMENTS...]
#
# The default is a GNOME-like X11 session as a user has it: a private Xvfb,
# a session bus, openbox (a reparenting window manager), xsettingsd with the
# settings below, the settings portal with its GTK backend (reading the same
# settings through GSettings), the accessibility bus, XDG_CURRENT_DESKTOP=GNOME.
# --screen-reader also says that a screen reader is on (org.a11y.Status
# ScreenReaderEnabled), as screen readers do. --bus-only is a bare X server
# with a session bus and nothing else. --no-xsettings leaves xsettingsd out,
# so that the settings come only through the portal. --xfce is an Xfce-like
# session instead: XDG_CURRENT_DESKTOP=XFCE, the settings in XSETTINGS
# alone, and no portal on the bus (nor one the bus could start).
#
# --dark is the desktop's dark style: in the GNOME-like session GNOME's own
# (GSettings color-scheme 'prefer-dark', which the portal gives as
# color-scheme 1, and the theme Adwaita-dark in GSettings and XSETTINGS), in
# the Xfce-like one the XSETTINGS theme Adwaita-dark.
#
# The command sees VORNIC_SESSION_FONT (the desktop font the settings give),
# VORNIC_SESSION_DOUBLE_CLICK and VORNIC_SESSION_CURSOR_BLINK (ms),
# VORNIC_SESSION_DPI, VORNIC_SESSION_XSETTINGS (1 when xsettingsd runs),
# VORNIC_SESSION_PORTAL (1 when the portal runs), VORNIC_SESSION_DARK (1 in
# the dark style), and VORNIC_SESSION_SWITCH, a command that switches the
# style as the desktop would: `$VORNIC_SESSION_SWITCH portal dark` sets
# GSettings' color-scheme ('prefer-dark' or 'prefer-light') and theme (the
# portal tells of both), `$VORNIC_SESSION_SWITCH xsettings light` the
# XSETTINGS theme.
# A piece that cannot start fails the run (status 1).
set -eu

MODE=desktop
DARK=0
while [ $# -gt 0 ]; do
    case "$1" in
        --bus-only) MODE=bus ;;
        --screen-reader) MODE=reader ;;
        --no-xsettings) MODE=portal ;;
        --xfce) MODE=xfce ;;
        --dark) DARK=1 ;;
        *) break ;;
    esac
    shift
done
if [ $# -eq 0 ]; then
    echo "desktop-session: no command given" >&2
    exit 2
fi

# VORNIC_SESSION_DPI set by the caller gives the desktop another Xft/DPI.
FONT="DejaVu Serif 13"
DOUBLE_CLICK=321
CURSOR_BLINK=777
DPI=${VORNIC_SESSION_DPI:-96}

. "$(dirname "$0")/xvfb.sh"
tmp=$(mktemp -d)
pids=""
fail() {
    echo "desktop-session: $*" >&2
    exit 1
}
# The processes the bus started on demand (the portals, the accessibility bus
# and its registry) are children of the bus or of its children: found from
# the pids started here, and ended by their pid.
descendants() {
    for parent in "$@"; do
        for child in $(ps -o pid= --ppid "$parent" 2>/dev/null); do
            descendants "$child"
            echo "$child"
        done
    done
}
running() {
    [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null
}
# Ends the given pids: TERM, up to 3 s, then KILL.
end() {
    for pid in "$@"; do kill "$pid" 2>/dev/null; done
    i=0
    while [ $i -lt 30 ]; do
        alive=""
        for pid in "$@"; do running "$pid" && alive="$alive $pid"; done
        [ -z "$alive" ] && return 0
        sleep 0.1
        i=$((i + 1))
    done
    for pid in $alive; do kill -9 "$pid" 2>/dev/null; done
}
cleanup() {
    status=$?
    set +e
    # The bus's children first, while the bus is there to reap them.
    end $(descendants $pids)
    end $pids $xvfb_pid
    for pid in $pids $xvfb_pid; do wait "$pid" 2>/dev/null; done
    rm -rf "$tmp"
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Waits up to 20 s for a command to succeed; the logs say why not.
wait_for() {
    what=$1
    shift
    i=0
    until "$@" >"$tmp/wait.log" 2>&1; do
        i=$((i + 1))
        [ $i -ge 200 ] && fail "$what did not start: $(cat "$tmp/wait.log" "$tmp"/*.log 2>/dev/null | tail -n 20)"
        sleep 0.1
    done
}

mkdir -m 700 "$tmp/runtime" "$tmp/config" "$tmp/cache"
export XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
    XDG_STATE_HOME="$tmp/state"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP \
    DESKTOP_SESSION GTK_MODULES QT_QPA_PLATFORMTHEME QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI GDK_SCALE GDK_DPI_SCALE 2>/dev/null || true

xvfb_start "$tmp" 1280x1024x24 || fail "$xvfb_error"
export QT_QPA_PLATFORM=xcb

# The services the bus starts on demand get its environment.
if [ "$MODE" = xfce ]; then
    export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11 DESKTOP_SESSION=xfce GSETTINGS_BACKEND=keyfile
elif [ "$MODE" != bus ]; then
    export XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11 DESKTOP_SESSION=gnome GSETTINGS_BACKEND=keyfile
fi
bus_config=--session
if [ "$MODE" = xfce ]; then
    # A session bus that can start the accessibility bus and nothing else:
    # no portal answers, as on a desktop that has none.
    mkdir "$tmp/services"
    ln -s /usr/share/dbus-1/services/org.a11y.Bus.service "$tmp/services/"
    cat >"$tmp/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$tmp/runtime/bus</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$tmp/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    bus_config=--config-file="$tmp/bus.conf"
fi
dbus-daemon "$bus_config" --nofork --nopidfile --address="unix:path=$tmp/runtime/bus" \
    --print-address=4 4>"$tmp/bus-address" >"$tmp/dbus.log" 2>&1 &
pids="$pids $!"
wait_for "the session bus (dbus-daemon)" test -s "$tmp/bus-address"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/runtime/bus"

# The style as the desktop keeps it (dark or light) in XSETTINGS and
# GSettings.
style=$([ "$DARK" = 1 ] && echo dark || echo light)
theme_of() { if [ "$1" = dark ]; then echo Adwaita-dark; else echo Adwaita; fi; }
scheme_of() { if [ "$1" = dark ]; then echo prefer-dark; else echo default; fi; }
xsettingsd_pid=""

if [ "$MODE" != bus ]; then

    cat >"$tmp/xsettingsd.conf" <<EOF
Gtk/FontName "$FONT"
Net/DoubleClickTime $DOUBLE_CLICK
Net/CursorBlink ${VORNIC_SESSION_BLINK_ON:-1}
Net/CursorBlinkTime $CURSOR_BLINK
Net/ThemeName "$(theme_of "$style")"
Net/IconThemeName "Adwaita"
Xft/DPI $((DPI * 1024))
Xft/Antialias 1
Xft/Hinting 1
Xft/HintStyle "hintslight"
Xft/RGBA "rgb"
EOF
    if [ "$MODE" != portal ]; then
        xsettingsd -c "$tmp/xsettingsd.conf" >"$tmp/xsettingsd.log" 2>&1 &
        xsettingsd_pid=$!
        pids="$pids $!"
        wait_for "xsettingsd" dump_xsettings
    fi

    # The portal's GTK backend reads GSettings: the same values, from a key
    # file of this session instead of the user's dconf database.
    mkdir -p "$tmp/config/glib-2.0/settings"
    cat >"$tmp/config/glib-2.0/settings/keyfile" <<EOF
[org/gnome/desktop/interface]
font-name='$FONT'
cursor-blink=true
cursor-blink-time=$CURSOR_BLINK
gtk-theme='$(theme_of "$style")'
icon-theme='Adwaita'
color-scheme='$(scheme_of "$style")'

[org/gnome/desktop/peripherals/mouse]
double-click=$DOUBLE_CLICK
EOF

    openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
    pids="$pids $!"
    wait_for "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

    # Started now, as a desktop session has them running before any program.
    [ "$MODE" = xfce ] || wait_for "the settings portal (xdg-desktop-portal with its GTK backend)" \
        sh -c "dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
            /org/freedesktop/portal/desktop org.freedesktop.portal.Settings.Read \
            string:org.gnome.desktop.interface string:font-name | grep -qF '$FONT'"
    wait_for "the accessibility bus (at-spi-bus-launcher)" \
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    if [ "$MODE" = reader ]; then
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
            variant:boolean:true >/dev/null || fail "cannot switch the screen reader flag on"
    fi
fi

portal=$([ "$MODE" = bus ] || [ "$MODE" = xfce ] && echo 0 || echo 1)
# The switch, written out with this session's values.
cat >"$tmp/switch-style" <<EOF
#!/bin/sh
# switch-style portal|xsettings dark|light
set -eu
theme=\$([ "\$2" = dark ] && echo Adwaita-dark || echo Adwaita)
case "\$1 \$2" in
"portal dark" | "portal light")
    [ "$portal" = 1 ] || { echo "switch-style: this session has no portal" >&2; exit 1; }
    # Light as a preference of its own, so that the portal alone decides.
    gsettings set org.gnome.desktop.interface color-scheme \$([ "\$2" = dark ] && echo prefer-dark || echo prefer-light)
    gsettings set org.gnome.desktop.interface gtk-theme "\$theme" ;;
"xsettings dark" | "xsettings light")
    [ -n "$xsettingsd_pid" ] || { echo "switch-style: this session has no XSETTINGS manager" >&2; exit 1; }
    sed -i "s/^Net\/ThemeName .*/Net\/ThemeName \"\$theme\"/" "$tmp/xsettingsd.conf"
    kill -HUP $xsettingsd_pid ;;
*) echo "usage: switch-style portal|xsettings dark|light" >&2; exit 2 ;;
esac
EOF
chmod +x "$tmp/switch-style"

export VORNIC_SESSION_FONT="$FONT" VORNIC_SESSION_DOUBLE_CLICK=$DOUBLE_CLICK \
    VORNIC_SESSION_CURSOR_BLINK=$CURSOR_BLINK VORNIC_SESSION_DPI=$DPI \
    VORNIC_SESSION_XSETTINGS=$([ -n "$xsettingsd_pid" ] && echo 1 || echo 0) \
    VORNIC_SESSION_PORTAL=$portal VORNIC_SESSION_DARK=$DARK VORNIC_SESSION_SWITCH="$tmp/switch-style"
status=0
"$@" || status=$?
exit $status
