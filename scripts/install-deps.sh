#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Installs the Debian packages one of three uses needs:
#   install-deps.sh run    build and run (make run, make install, make package)
#   install-deps.sh test   what testing adds (make test, make asan, make bench)
#   install-deps.sh fuzz   what fuzzing adds (make fuzz)
# test and fuzz include run. Only missing packages are installed; a machine
# that has them all is left alone. Waits for another package manager's lock
# instead of failing at once.
set -eu

# One package a line, so that lists merge cleanly; a # starts a comment.
RUN_PACKAGES="
cmake
g++
make
pkg-config
qt6-base-dev
qt6-base-dev-tools
qt6-qpa-plugins
qt6-wayland
libgl-dev
fonts-dejavu-core
dpkg-dev
file
# the desktop's XSETTINGS on Qt's X connection, fontconfig started on a thread
libxcb1-dev
libfontconfig-dev
# the translations: lrelease and Qt's CMake functions for it, and Qt's own
# texts (standard buttons, the fields' menus) in the user's language
qt6-l10n-tools
qt6-tools-dev
qt6-translations-l10n
"

TEST_PACKAGES="
libgtest-dev
libgmock-dev
libbenchmark-dev
libxcb1-dev
libxcb-damage0-dev
xvfb
xauth
x11-utils
x11-apps
xdotool
imagemagick
desktop-file-utils
appstream
librsvg2-bin
lintian
# the Wayland test's compositor and its harness
weston
python3
# the screen-reader test: the accessibility bus and registry, a session
# bus, the AT-SPI bindings for the system's python3, and pgrep
at-spi2-core
dbus
gir1.2-atspi-2.0
python3-gi
procps
# the GNOME-like session of the desktop-settings tests and bench/startup
xsettingsd
xdg-desktop-portal
xdg-desktop-portal-gtk
gsettings-desktop-schemas
python3-pyatspi
python3-dbus
qt6-gtk-platformtheme
# the desktop's switch between light and dark in those sessions (gsettings)
libglib2.0-bin
# the X11 tests (tests/ui/x11-session.sh): window managers, keyboard
# layouts, window states, and reading a field through the primary selection
openbox
xfwm4
dbus-daemon
wmctrl
x11-xkb-utils
xclip
# the window in German and French (the locales themselves are made below)
locales
"

FUZZ_PACKAGES="
clang
libclang-rt-14-dev
llvm-14
"

usage() {
    echo "usage: install-deps.sh run|test|fuzz..." >&2
    exit 2
}

[ $# -gt 0 ] || set -- run
packages=$RUN_PACKAGES
for set_name in "$@"; do
    case $set_name in
    run) ;;
    test) packages="$packages $TEST_PACKAGES" ;;
    fuzz) packages="$packages $FUZZ_PACKAGES" ;;
    *) usage ;;
    esac
done

# Installed as far as using it goes: dpkg has configured it, even if some
# trigger (a man-db or icon cache update, say) has not run yet.
is_installed() {
    case $(dpkg-query -W -f='${db:Status-Want} ${db:Status-Status}' "$1" 2>/dev/null) in
    "install installed" | "install triggers-pending" | "install triggers-awaited") return 0 ;;
    "hold installed" | "hold triggers-pending" | "hold triggers-awaited") return 0 ;;
    *) return 1 ;;
    esac
}

missing=""
for p in $(printf '%s\n' "$packages" | sed 's/#.*//'); do
    is_installed "$p" || missing="$missing $p"
done

# The locales the translated-window tests start the program in.
TEST_LOCALES="de_DE.UTF-8 fr_FR.UTF-8"

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

# Whether the C library has locale $1 (de_DE.UTF-8 is listed as de_DE.utf8).
has_locale() {
    want=$(printf '%s' "$1" | sed 's/\.UTF-8$/.utf8/')
    locale -a 2>/dev/null | grep -qx "$want"
}

# Makes each of TEST_LOCALES that the C library does not have yet. localedef
# says warnings with a status of 1 and still writes the locale, so whether it
# is there afterwards is what counts.
make_locales() {
    for l in $TEST_LOCALES; do
        has_locale "$l" && continue
        echo "install-deps: making the locale $l"
        $SUDO localedef -i "${l%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$l" || true
        if ! has_locale "$l"; then
            echo "install-deps: could not make the locale $l (localedef from the locales package)" >&2
            exit 1
        fi
    done
}

if [ -z "$missing" ]; then
    case " $* " in *" test "*) make_locales ;; esac
    exit 0
fi

echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg may be at work: wait up to ten minutes for its lock.
APT_OPTIONS="-o DPkg::Lock::Timeout=600"
# A fresh machine may have no package lists yet; a failed update is not fatal
# when the lists are already there.
if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
    # shellcheck disable=SC2086
    $SUDO apt-get $APT_OPTIONS update
fi
# shellcheck disable=SC2086
$SUDO apt-get $APT_OPTIONS install -y --no-install-recommends $missing
case " $* " in *" test "*) make_locales ;; esac
