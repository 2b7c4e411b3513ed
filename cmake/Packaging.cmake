# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The Debian package: make package gives build/kelvaro_1.5.0_amd64.deb, with
# the shared-library dependencies (Qt's among them) found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvaro")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for measured values and their errors")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Kelvaro is a desktop calculator for measured quantities that carry an error\n"
    "estimate: value ± error, six operations with error propagation, decimal\n"
    "places carried from the typed numbers and results truncated to them, and a\n"
    "memory for a whole value ± error pair. It includes vornic-keys, which plays\n"
    "key sequences on the calculator from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform as a plugin, which no binary links to, and
# its own texts in the user's language from qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kelvaro maintainers <maintainers@kelvaro.invalid>")
set(CPACK_STRIP_FILES ON)
# A stripped install also loses the compiler's .comment and .note sections,
# as Debian's own packages do.
include(GNUInstallDirs)
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program vornic vornic-keys)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
