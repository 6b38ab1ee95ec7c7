# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# What each of this project's own targets gets: C++20 without compiler extensions, and the
# warnings, as errors when CYCLOMAT_WERROR is on. A parent project's targets are left alone.
function(cyclomat_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${CYCLOMAT_WERROR}>:-Werror>)
endfunction()

# An installed binary of `target`, in `destination` under the install prefix, finds the shared
# library in the same install, wherever that install is.
function(cyclomat_install_rpath target destination)
    get_target_property(library_type cyclomat TYPE)
    if(library_type STREQUAL SHARED_LIBRARY)
        file(RELATIVE_PATH to_libdir /${destination} /${CMAKE_INSTALL_LIBDIR})
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libdir}")
    endif()
endfunction()
