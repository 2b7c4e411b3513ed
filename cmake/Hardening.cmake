# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers
#
# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): fortified C library calls, stack protector and stack clash
# checks, control-flow protection where the compiler has it, position-
# independent executables, and a read-only relocation table bound at start.
# The sanitizer and fuzz builds keep their own flags instead.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

# _FORTIFY_SOURCE only works with optimisation, which only these have.
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_compile_options(-fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "VORNIC_HAS${flag}" var)
    check_cxx_compiler_flag(${flag} ${var})
    if(${var})
        add_compile_options(${flag})
    endif()
endforeach()

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,-z,relro -Wl,-z,now)
