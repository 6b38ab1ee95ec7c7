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

# A library of this project, `target` with the alias Cyclomat::<EXPORT_NAME>: C++20, the
# project's version and soname, its symbols hidden but for those that its export header
# (<target>_export.h, macros <BASE_NAME>_EXPORT) names, and, shared, given the symbol versions of
# the linker map MAP. Its public HEADERS are forwarded to <Cyclomat/...> in the build tree, as
# they install; they are listed in <target>_public_headers, the export header in
# <target>_export_header.
function(cyclomat_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_NAME;BASE_NAME;MAP" "HEADERS")
    add_library(${target})
    add_library(Cyclomat::${arg_EXPORT_NAME} ALIAS ${target})
    cyclomat_target_defaults(${target})
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${arg_EXPORT_NAME}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    set(export_header ${PROJECT_BINARY_DIR}/generated/${target}_export.h)
    generate_export_header(${target} BASE_NAME ${arg_BASE_NAME} EXPORT_FILE_NAME ${export_header})
    string(TOUPPER ${arg_BASE_NAME} macro_base)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
        target_compile_definitions(${target} PUBLIC ${macro_base}_STATIC_DEFINE)
    else()
        set(map ${PROJECT_SOURCE_DIR}/${arg_MAP})
        target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
    endif()
    foreach(header IN ITEMS ${arg_HEADERS} ${export_header})
        get_filename_component(name ${header} NAME)
        get_filename_component(path ${header} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include/Cyclomat/${name}
            CONTENT "#include \"${path}\"\n")
    endforeach()
    target_include_directories(${target}
        PUBLIC
            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>
            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
            # The public headers include each other by their names alone, as they lie side by
            # side once installed.
            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include/Cyclomat>
            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE ${PROJECT_SOURCE_DIR})
    set(${target}_public_headers ${arg_HEADERS} PARENT_SCOPE)
    set(${target}_export_header ${export_header} PARENT_SCOPE)
endfunction()
