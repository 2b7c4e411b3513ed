# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Kelvaro developers

# Which layer may include which: every #include in the program's folders
# against the tables below. Run as
#     cmake -DROOT=<source folder> -P CheckLayers.cmake
# It lists every include that crosses a line, as "file:line: header: why",
# and fails; with none it says how many files it read. tests/layers/
# planted-includes.sh shows it failing on one include of each kind.
#
# Each library links only the layers it may see (the CMakeLists.txt beside
# it). Every library's include folder is the source root, so that includes
# are folder-qualified ("core/Measured.h"); this check is what keeps a file
# to the headers of the layers its library links.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source folder> -P CheckLayers.cmake")
endif()

# A layer's folder | the folders whose headers its files may include | the
# <...> headers they may include: std for the C++ standard library, posix
# for the system's C headers (<unistd.h>, <sys/stat.h>), qt for Qt's. The
# first row whose folder holds a file decides.
set(kLayers
    "text|text|std"
    "core|core text|std"
    # the start-up's desktop integration: XSETTINGS through xcb, fontconfig,
    # the dynamic loader and malloc's arenas
    "platform/desktop|platform text|std posix qt"
    # the line store's lock: the kernel's (flock), which a killed program
    # does not leave behind
    "platform/store|platform text|std posix qt"
    "platform|platform text|std qt"
    "res/linux|res|std qt" # the icon converter, a build tool
    "res|res platform core|std" # the keypad table names the keys of core's table
    "ui|ui core platform res|std"
    "tools|tools core text|std posix" # the driver writes to file descriptors
)

# A header that only its own folder may include | that folder. The tests
# under tests/<folder> may look inside it too. The edit control's one face
# is platform/edit/Edit.h.
set(kPrivate
    "platform/DialogWindow.h|platform"
    "platform/edit/EditAccessible.h|platform/edit"
    "platform/edit/EditLayout.h|platform/edit"
    "core/PowersOfTen.h|core"
    "core/PowersOfTen.inc|core"
    "core/MeasuredDigits.h|core"
)

# Directions kept inside the dialog layer: a file or folder | headers it may
# not include. The edit control knows nothing of dialogs, and the message box
# and the application object do not reach back into them (the application
# object's Help command, AppHelp.cpp, is the one deliberate exception). The
# resources are data: of the layer they see only its resource types.
set(kApart
    "platform/edit/|platform/Dialog.h platform/DialogWindow.h platform/DataExchange.h platform/WinApp.h"
    "res/|platform/Dialog.h platform/DialogWindow.h platform/DataExchange.h platform/WinApp.h platform/edit/Edit.h"
    "platform/MessageBox.cpp|platform/Dialog.h platform/DialogWindow.h"
    "platform/WinApp.cpp|platform/Dialog.h platform/DialogWindow.h"
)

# The C++20 standard library, C's headers in their <c...> form included.
set(kStandard
    algorithm any array atomic barrier bit bitset charconv chrono codecvt compare
    complex concepts condition_variable coroutine deque exception execution
    filesystem format forward_list fstream functional future initializer_list
    iomanip ios iosfwd iostream istream iterator latch limits list locale map
    memory memory_resource mutex new numbers numeric optional ostream queue random
    ranges ratio regex scoped_allocator semaphore set shared_mutex source_location
    span sstream stack stdexcept stop_token streambuf string string_view syncstream
    system_error thread tuple type_traits typeindex typeinfo unordered_map
    unordered_set utility valarray variant vector version
    cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp
    csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype
)

# Why strHeader (<...> when bAngle) does not belong in a file of the layer in
# strRow; empty when it does.
function(layer_verdict strRow bAngle strHeader outWhy)
    string(REPLACE "|" ";" fields "${strRow}")
    list(POP_FRONT fields strLayer strFolders strSystem)
    string(REPLACE " " ";" folders "${strFolders}")
    string(REPLACE " " ";" system "${strSystem}")
    set(strWhy "")
    if(bAngle)
        if(NOT (("std" IN_LIST system AND strHeader IN_LIST kStandard) OR
                ("posix" IN_LIST system AND strHeader MATCHES "^[a-z0-9_/]+\\.h$") OR
                ("qt" IN_LIST system AND strHeader MATCHES "^Q[A-Za-z0-9]*(/|$)")))
            string(REPLACE "std" "the standard library" strKinds "${strSystem}")
            string(REPLACE " posix" " and the system's C headers" strKinds "${strKinds}")
            string(REPLACE " qt" " and Qt" strKinds "${strKinds}")
            set(strWhy "${strLayer}/ takes <...> headers only from ${strKinds}")
        endif()
    else()
        string(REGEX MATCH "^[^/]+/" strTop "${strHeader}")
        string(REGEX REPLACE "/$" "" strTop "${strTop}")
        if(NOT strTop IN_LIST folders)
            string(REPLACE " " "/, " strSeen "${strFolders}")
            set(strWhy "${strLayer}/ sees only ${strSeen}/")
        endif()
    endif()
    set(${outWhy} "${strWhy}" PARENT_SCOPE)
endfunction()

# Why strFile may not include the folder-qualified strHeader: a header
# private to another folder (kPrivate), or a direction kept inside the
# dialog layer (kApart); empty when it may.
function(header_verdict strFile strHeader outWhy)
    set(strWhy "")
    foreach(strRow IN LISTS kPrivate)
        string(REPLACE "|" ";" fields "${strRow}")
        list(POP_FRONT fields strPrivate strOwner)
        if(strHeader STREQUAL strPrivate AND NOT strFile MATCHES "^(tests/)?${strOwner}/")
            set(strWhy "private to ${strOwner}/")
        endif()
    endforeach()
    foreach(strRow IN LISTS kApart)
        string(REPLACE "|" ";" fields "${strRow}")
        list(POP_FRONT fields strWhere strHeaders)
        string(REPLACE " " ";" headers "${strHeaders}")
        string(FIND "${strFile}" "${strWhere}" nAt)
        if(nAt EQUAL 0 AND strHeader IN_LIST headers)
            set(strWhy "${strWhere} does not reach into the dialogs")
        endif()
    endforeach()
    set(${outWhy} "${strWhy}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${ROOT}" LIST_DIRECTORIES false
    "${ROOT}/*.h" "${ROOT}/*.cpp" "${ROOT}/*.inc")
list(SORT files)
set(nFiles 0)
set(problems "")
foreach(strFile IN LISTS files)
    # Build folders and hidden ones hold nothing of ours.
    if(strFile MATCHES "^(build[^/]*|\\.[^/]*)/")
        continue()
    endif()
    math(EXPR nFiles "${nFiles} + 1")

    set(strLayerRow "")
    foreach(strRow IN LISTS kLayers)
        string(REGEX MATCH "^[^|]+" strLayer "${strRow}")
        if(strFile MATCHES "^${strLayer}/")
            set(strLayerRow "${strRow}")
            break()
        endif()
    endforeach()

    # Line by line; ";" and brackets would break the list, and no include
    # needs them.
    file(READ "${ROOT}/${strFile}" strText)
    string(REGEX REPLACE "[];[]" "" strText "${strText}")
    string(REGEX MATCHALL "[^\n]*\n" lines "${strText}\n")
    set(nLine 0)
    foreach(strLine IN LISTS lines)
        math(EXPR nLine "${nLine} + 1")
        if(NOT strLine MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
            continue()
        endif()
        set(strHeader "${CMAKE_MATCH_2}")
        set(bAngle FALSE)
        if(CMAKE_MATCH_1 STREQUAL "<")
            set(bAngle TRUE)
        endif()
        set(strWhy "")
        if(strLayerRow)
            layer_verdict("${strLayerRow}" ${bAngle} "${strHeader}" strWhy)
        endif()
        if(NOT strWhy AND NOT bAngle)
            header_verdict("${strFile}" "${strHeader}" strWhy)
        endif()
        if(strWhy)
            if(bAngle)
                set(strShown "<${strHeader}>")
            else()
                set(strShown "\"${strHeader}\"")
            endif()
            string(APPEND problems "${strFile}:${nLine}: ${strShown}: ${strWhy}\n")
        endif()
    endforeach()
endforeach()

if(problems)
    string(REGEX REPLACE "\n$" "" problems "${problems}")
    message(NOTICE "${problems}")
    string(REGEX MATCHALL "\n" breaks "${problems}\n")
    list(LENGTH breaks nProblems)
    message(FATAL_ERROR "layers: ${nProblems} of the includes cross a layer's line")
endif()
message(STATUS "layers: every include of ${nFiles} files keeps to its layer")
