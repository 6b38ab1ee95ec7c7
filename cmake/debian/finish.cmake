# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Finishes the Debian packages that cpack has made, with what its DEB generator cannot write; run
# by cpack (CPACK_POST_BUILD_SCRIPTS) before it copies them out. Each library package, and the
# QML module's,
# - is Multi-Arch: same, so that the library of several architectures can be installed at once;
# - leaves the dynamic loader's cache to libc's trigger: the maintainer scripts that cpack writes
#   for a library under /usr/lib only call ldconfig, and are dropped.
# The widget library's package also ships a symbols file that dpkg-gensymbols writes from the
# library it holds, listing the symbols of the public symbol versions only (CYCLOMAT_2 and the
# versions of later releases, CYCLOMAT_2.1 and on), each with the release that brought it: the
# one its symbol version names. The engine's library has no public symbol version: the packages built against
# it depend on its very version, as its shlibs file says.
find_program(DPKG_DEB dpkg-deb REQUIRED)
find_program(DPKG_GENSYMBOLS dpkg-gensymbols REQUIRED)

set(symbols_package ${CPACK_DEBIAN_CYCLOMAT_RUNTIME_PACKAGE_NAME})
set(version ${CPACK_PACKAGE_VERSION})
set(public ${CPACK_CYCLOMAT_PUBLIC_SYMBOL_VERSION})
set(work ${CPACK_TOPLEVEL_DIRECTORY}/finish)

# cpack's maintainer script for a library: `ldconfig` when configured or removed, and nothing else.
set(ldconfig_script
    "^#!/bin/sh\n\nset -e\n\nif \\[ \"\\$1\" = \"(configure|remove)\" \\]; then\n\tldconfig\nfi\n$")

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${deb} NAME)
    string(REGEX REPLACE "_.*" "" package ${name})
    if(NOT package IN_LIST CPACK_CYCLOMAT_MULTIARCH_PACKAGES)
        continue()
    endif()
    set(tree ${work}/${package})
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    execute_process(COMMAND ${DPKG_DEB} --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)

    file(READ ${tree}/DEBIAN/control control)
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n" control
        "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")

    foreach(script postinst postrm)
        if(EXISTS ${tree}/DEBIAN/${script})
            file(READ ${tree}/DEBIAN/${script} text)
            if(text MATCHES "${ldconfig_script}")
                file(REMOVE ${tree}/DEBIAN/${script})
            endif()
        endif()
    endforeach()

    if(package STREQUAL symbols_package)
        # Every exported symbol, then those of the public version: `name@VERSION minimal-version`.
        execute_process(COMMAND ${DPKG_GENSYMBOLS} -q -p${package} -P${tree} -v${version}
                -O${work}/all-symbols
            COMMAND_ERROR_IS_FATAL ANY)
        file(STRINGS ${work}/all-symbols lines)
        list(POP_FRONT lines header)
        list(FILTER lines INCLUDE REGEX "@${public}(\\.[0-9]+)? [^ ]+$")
        if(NOT lines)
            message(FATAL_ERROR "${package}: the library exports no symbol of the version ${public}")
        endif()
        string(REGEX REPLACE "^.*_" "" major ${public})
        set(since)
        foreach(line IN LISTS lines)
            if(line MATCHES "@${public}\\.([0-9]+) [^ ]+$")
                set(release ${major}.${CMAKE_MATCH_1})
            else()
                set(release ${major}.0)
            endif()
            string(REGEX REPLACE " [^ ]+$" " ${release}" line "${line}")
            list(APPEND since "${line}")
        endforeach()
        list(JOIN since "\n" symbols)
        file(WRITE ${tree}/DEBIAN/symbols "${header}
* Build-Depends-Package: ${CPACK_CYCLOMAT_BUILD_DEPENDS_PACKAGE}
${symbols}
")
    endif()

    file(REMOVE ${deb})
    execute_process(COMMAND ${DPKG_DEB} --root-owner-group --build ${tree} ${deb}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
