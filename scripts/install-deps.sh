#!/bin/sh
# Installs the Debian packages that building, testing and running need.
# Only missing packages are installed; a machine that has them all is left alone.
set -eu

PACKAGES="
cmake
g++
make
pkg-config
libgtest-dev
libgmock-dev
libbenchmark-dev
libxcb1-dev
libxcb-damage0-dev
qt6-base-dev
qt6-base-dev-tools
qt6-qpa-plugins
libgl-dev
fonts-dejavu-core
xvfb
xauth
x11-utils
x11-apps
xdotool
imagemagick
clang
libclang-rt-14-dev
desktop-file-utils
appstream
dpkg-dev
file
librsvg2-bin
llvm-14
"

# Tests: window managers, keyboard layouts and reading a field over X11 (tests/ui/x11-session.sh).
PACKAGES="$PACKAGES openbox xfwm4 dbus-daemon wmctrl x11-xkb-utils xclip"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "install-deps: installing$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
# A fresh machine may have no package lists yet; a failed update is not fatal
# when the lists are already there.
if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
    $SUDO apt-get update
fi
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
