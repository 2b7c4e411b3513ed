#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# Checks the Debian package as a user would meet it.
#   check-package.sh contents DEB   the package lists every file a desktop needs
#   check-package.sh runs DEB       the unpacked programs run
#   check-package.sh lintian DEB    lintian --pedantic --display-info has nothing to say
set -eu
mode=$1
deb=$2
app=org.kelvaro.Kelvaro

fail() {
    echo "check-package: $*" >&2
    exit 1
}

case $mode in
contents)
    # A link is listed as "name -> target".
    listing=$(dpkg-deb -c "$deb" | awk '{ print ($(NF - 1) == "->") ? $(NF - 2) : $NF }')
    for f in \
        ./usr/bin/vornic \
        ./usr/bin/vornic-keys \
        ./usr/bin/kelvaro \
        ./usr/share/kelvaro/manual.html \
        ./usr/share/kelvaro/manual.de.html \
        ./usr/share/kelvaro/manual.fr.html \
        ./usr/share/doc/kelvaro/manual.html \
        ./usr/share/doc/kelvaro/manual.de.html \
        ./usr/share/doc/kelvaro/manual.fr.html \
        ./usr/share/man/man1/kelvaro.1.gz \
        ./usr/share/applications/$app.desktop \
        ./usr/share/metainfo/$app.metainfo.xml \
        ./usr/share/icons/hicolor/16x16/apps/$app.png \
        ./usr/share/icons/hicolor/22x22/apps/$app.png \
        ./usr/share/icons/hicolor/24x24/apps/$app.png \
        ./usr/share/icons/hicolor/32x32/apps/$app.png \
        ./usr/share/icons/hicolor/48x48/apps/$app.png \
        ./usr/share/icons/hicolor/64x64/apps/$app.png \
        ./usr/share/icons/hicolor/128x128/apps/$app.png \
        ./usr/share/icons/hicolor/256x256/apps/$app.png \
        ./usr/share/icons/hicolor/scalable/apps/$app.svg \
        ./usr/share/man/man1/vornic.1.gz \
        ./usr/share/man/man1/vornic-keys.1.gz \
        ./usr/share/doc/kelvaro/copyright \
        ./usr/share/doc/kelvaro/changelog.gz \
        ./usr/share/lintian/overrides/kelvaro; do
        printf '%s\n' "$listing" | grep -qx "$f" || fail "$deb lacks $f"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    # Found by dpkg-shlibdeps from the binaries, not listed by hand.
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
        printf '%s\n' "$depends" | grep -q "$lib" || fail "Depends lacks $lib"
    done
    # The Wayland platform plugin, which no binary links to, and Qt's own
    # texts in the user's language, which Qt reads as data.
    recommends="qt6-wayland, qt6-translations-l10n"
    [ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] || fail "Recommends is not $recommends"
    echo "check-package: contents complete"
    ;;
runs)
    root=$(mktemp -d)
    trap 'rm -rf "$root"' EXIT
    dpkg -x "$deb" "$root"
    out=$("$root/usr/bin/vornic-keys" 2 + 3 =)
    [ "$out" = "$(printf '5\t0')" ] || fail "vornic-keys 2 + 3 = printed '$out'"
    out=$("$root/usr/bin/kelvaro" --version)
    [ "$out" = "vornic (Kelvaro) $(dpkg-deb -f "$deb" Version)" ] || fail "kelvaro --version printed '$out'"
    # The program's manuals are files; the documentation's copies lead to them.
    for page in manual.html manual.de.html manual.fr.html; do
        [ -f "$root/usr/share/kelvaro/$page" ] && [ ! -L "$root/usr/share/kelvaro/$page" ] \
            || fail "/usr/share/kelvaro/$page is not a file"
        cmp -s "$root/usr/share/doc/kelvaro/$page" "$root/usr/share/kelvaro/$page" \
            || fail "/usr/share/doc/kelvaro/$page is not the manual"
    done
    # The calculator runs until it is closed: still running after a few
    # seconds means it started.
    status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/vornic" || status=$?
    [ "$status" -eq 124 ] || fail "vornic exited with status $status on the offscreen platform"
    echo "check-package: unpacked programs run"
    ;;
lintian)
    # Every tag counts, information ones too, and an override that is no
    # longer needed (unused-override); lintian's remark about running as root
    # goes to standard error and is no tag.
    status=0
    tags=$(lintian --pedantic --display-info "$deb" 2>/dev/null) || status=$?
    if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
        printf '%s\n' "$tags" >&2
        fail "lintian found faults in $deb (status $status)"
    fi
    echo "check-package: lintian --pedantic --display-info reports nothing"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
