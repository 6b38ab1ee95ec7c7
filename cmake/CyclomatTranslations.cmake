# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# The catalogs of this project's texts: one per library or program, its translations in the
# sources' translations/ as <catalog>_<language>.ts, compiled into one directory that
# Cyclomat::InstallTranslations (core/l10n/translations_p.h) reads.
#
#   cyclomat_add_translations(TARGET <target> CATALOG <catalog> COMPONENT <install component>
#       [SOURCES <files>])
#
# builds translations/<catalog>_*.ts into <catalog>_<language>.qm with <target>, in the build
# tree's directory (CYCLOMAT_TRANSLATIONS_BUILD_DIR), where the build's own programs and tests
# find them, and installs them into CYCLOMAT_TRANSLATIONS_INSTALL_DIR in <install component>.
# A build never rewrites the .ts files: tools/update-translations brings them up to date with
# the sources (the texts of <target>'s sources, or of SOURCES) and with the forms' captions,
# which the <target>_lupdate target that Qt adds does not know.
#
#   cyclomat_add_pseudo_translations(TOOL <target> LANGUAGE <language>)
#
# makes, for every catalog above, <catalog>_<language>.qm in the build tree alone: each text
# as the program <target> rewrites it (`<target> <in.ts> <out.ts>`), for a test that looks for
# texts that do not go through a catalog.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(CYCLOMAT_TRANSLATIONS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/cyclomat/translations)
set(CYCLOMAT_TRANSLATIONS_BUILD_DIR ${PROJECT_BINARY_DIR}/translations)

function(cyclomat_add_translations)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;CATALOG;COMPONENT" "SOURCES")
    file(GLOB ts_files CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/translations/${arg_CATALOG}_*.ts)
    if(NOT ts_files)
        return()
    endif()
    set_source_files_properties(${ts_files} PROPERTIES
        OUTPUT_LOCATION ${CYCLOMAT_TRANSLATIONS_BUILD_DIR})
    set(sources)
    if(arg_SOURCES)
        set(sources SOURCES ${arg_SOURCES})
    endif()
    qt_add_translations(${arg_TARGET} TS_FILES ${ts_files} ${sources}
        QM_FILES_OUTPUT_VARIABLE qm_files
        LRELEASE_OPTIONS -silent)
    install(FILES ${qm_files}
        DESTINATION ${CYCLOMAT_TRANSLATIONS_INSTALL_DIR} COMPONENT ${arg_COMPONENT})
    set_property(GLOBAL APPEND PROPERTY cyclomat_translation_catalogs ${arg_CATALOG})
endfunction()

function(cyclomat_add_pseudo_translations)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TOOL;LANGUAGE" "")
    get_property(catalogs GLOBAL PROPERTY cyclomat_translation_catalogs)
    set(qm_files)
    foreach(catalog IN LISTS catalogs)
        # Every catalog has a complete translation besides English, which holds plurals alone.
        file(GLOB sources ${PROJECT_SOURCE_DIR}/translations/${catalog}_*.ts)
        list(FILTER sources EXCLUDE REGEX "_en\\.ts$")
        list(GET sources 0 source)
        set(ts ${CMAKE_CURRENT_BINARY_DIR}/${catalog}_${arg_LANGUAGE}.ts)
        set(qm ${CYCLOMAT_TRANSLATIONS_BUILD_DIR}/${catalog}_${arg_LANGUAGE}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${arg_TOOL} ${source} ${ts}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${arg_TOOL} ${source} Qt6::lrelease
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    add_custom_target(cyclomat_pseudo_translations ALL DEPENDS ${qm_files})
endfunction()
