# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Installs the build in BUILD_DIR into PREFIX, afresh, then configures and builds the outside
# project in SOURCE_DIR against that install, in OUTSIDE_BUILD. A shared library's install also
# builds the clicks program a second time with the flags that pkg-config gives, as a project
# without CMake would, into OUTSIDE_BUILD/clicks-pkgconfig.
file(REMOVE_RECURSE ${PREFIX} ${OUTSIDE_BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${OUTSIDE_BUILD} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Debug
        -DCMAKE_PREFIX_PATH=${PREFIX}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${OUTSIDE_BUILD} --parallel 4
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT SHARED)
    return()
endif()
find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs cyclomat Qt6Test
    OUTPUT_VARIABLE package_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${PKG_CONFIG} --variable=libdir cyclomat
    OUTPUT_VARIABLE libdir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(package_flags UNIX_COMMAND "${package_flags}")
separate_arguments(compiler_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(linker_flags UNIX_COMMAND "${LINKER_FLAGS}")
# Qt is built with reduced relocations: a program that is not position-independent code may see
# other addresses of Qt's functions and meta-objects than Qt does, and then its signal connections
# and qobject_cast fail. Qt's CMake packages ask for -fPIC; pkg-config files cannot.
execute_process(COMMAND ${CXX_COMPILER} -std=c++17 -fPIC -Wall -Wextra -Werror
        -DQT_NO_KEYWORDS -DQT_NO_CAST_FROM_ASCII ${compiler_flags}
        ${SOURCE_DIR}/clicks.cpp -o ${OUTSIDE_BUILD}/clicks-pkgconfig
        ${package_flags} -Wl,-rpath,${libdir} ${linker_flags}
    COMMAND_ERROR_IS_FATAL ANY)
