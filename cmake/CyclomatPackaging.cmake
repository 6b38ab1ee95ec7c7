# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Debian packages of a shared build configured for the prefix /usr, made by `cpack -G DEB` in the
# build directory (tools/build-packages configures, builds and packages so, with Debian's
# hardening flags):
# - libcyclomatcore2, the engine's shared library (the loop and the click meter on Qt Core);
# - libcyclomat2, the widget's shared library alone, for running programs;
# - libcyclomat-dev, its headers, CMake package files and Designer plugin, for building them (the
#   plugin is of use only to someone who builds the forms it helps to draw);
# - cyclomat-demo, the demo program;
# - cyclomat-attach, the command that clicks a button of any Qt program in a loop;
# - qml6-module-cyclomat, the Qt Quick face's QML module, where Qt Quick was found;
# - libcyclomat-doc, the API reference as HTML and as a Qt help file, with the examples' sources,
#   where the reference is built (CYCLOMAT_BUILD_DOCS).
# dpkg-shlibdeps finds their dependencies on other packages; those on each other are stated here.
get_target_property(cyclomat_type cyclomat TYPE)
if(NOT cyclomat_type STREQUAL SHARED_LIBRARY)
    return()
endif()

set(CPACK_PACKAGE_NAME cyclomat)
set(CPACK_PACKAGE_VENDOR "The Cyclomat authors")
set(CPACK_PACKAGE_CONTACT "The Cyclomat authors <cyclomat@users.noreply.example>")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE cyclomat)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The programs' own library, where the build made it: dpkg-shlibdeps looks for it there.
get_target_property(library_dir cyclomat LIBRARY_OUTPUT_DIRECTORY)
if(NOT library_dir)
    set(library_dir ${PROJECT_BINARY_DIR})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${library_dir})

set(core_package libcyclomatcore${PROJECT_VERSION_MAJOR})
set(runtime_package libcyclomat${PROJECT_VERSION_MAJOR})
set(same_core "${core_package} (= ${PROJECT_VERSION})")
set(same_library "${runtime_package} (= ${PROJECT_VERSION}), ${same_core}")
set(summary "self-clicking push button for Qt Widgets")
set(about "TCyclomat is a push button with a start/stop panel, a click counter and a
timer, so that the button clicks itself at a set interval up to a set number
of clicks, for debugging and testing.")

# The install directories are the prefix's, fixed when the build is configured: a build for
# another prefix would put the library outside the multiarch directory of the packages' /usr.
set(control_dir ${PROJECT_BINARY_DIR}/debian)
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    file(CONFIGURE OUTPUT ${control_dir}/refuse.cmake CONTENT [=[
message(FATAL_ERROR "Debian packages come from a build configured with \
-DCMAKE_INSTALL_PREFIX=/usr; this one installs into @CMAKE_INSTALL_PREFIX@. \
tools/build-packages configures, builds and packages one.")
]=] @ONLY)
    set(CPACK_PROJECT_CONFIG_FILE ${control_dir}/refuse.cmake)
endif()

# Programs built against this library run with any later one of the same soname: the symbols
# file says so for each symbol of the public interface, the shlibs file for the library as a
# whole. The dynamic loader learns of a new library through libc's trigger.
file(CONFIGURE OUTPUT ${control_dir}/shlibs
    CONTENT "libcyclomat ${PROJECT_VERSION_MAJOR} ${runtime_package} (>= ${PROJECT_VERSION})\n")
file(CONFIGURE OUTPUT ${control_dir}/triggers CONTENT "activate-noawait ldconfig\n")
# The engine's library exports its private symbol version alone, for the libraries and programs
# built with it: they depend on this very version.
file(CONFIGURE OUTPUT ${control_dir}/core/shlibs
    CONTENT "libcyclomatcore ${PROJECT_VERSION_MAJOR} ${core_package} (= ${PROJECT_VERSION})\n")
set(CPACK_DEBIAN_CYCLOMAT_CORERUNTIME_PACKAGE_NAME ${core_package})
set(CPACK_DEBIAN_CYCLOMAT_CORERUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_CYCLOMAT_CORERUNTIME_PACKAGE_CONTROL_EXTRA
    ${control_dir}/core/shlibs ${control_dir}/triggers)
set(CPACK_DEBIAN_CYCLOMAT_CORERUNTIME_DESCRIPTION "${summary} - engine library
${about}
This package holds the shared library of the loop's engine and its click
meter, on Qt Core alone.")
set(CPACK_DEBIAN_CYCLOMAT_RUNTIME_PACKAGE_NAME ${runtime_package})
set(CPACK_DEBIAN_CYCLOMAT_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_CYCLOMAT_RUNTIME_PACKAGE_DEPENDS "${same_core}")
set(CPACK_DEBIAN_CYCLOMAT_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${control_dir}/shlibs ${control_dir}/triggers)
set(CPACK_DEBIAN_CYCLOMAT_RUNTIME_DESCRIPTION "${summary} - library
${about}
This package holds the shared library of the widget.")
# lintian looks for calls of libc's checked functions (__read_chk...) to tell that a binary was
# built with _FORTIFY_SOURCE. The library is, but the compiler knows the size of no buffer that
# it passes to read() or memcpy(), so it links none of them. The path leaves the architecture
# out: a Multi-Arch: same package holds the same /usr/share on every one.
file(CONFIGURE OUTPUT ${control_dir}/lintian/${runtime_package} CONTENT [=[
# Built with _FORTIFY_SOURCE=2; no call in it has a buffer of a size the compiler knows.
@runtime_package@: hardening-no-fortify-functions [usr/lib/*/libcyclomat.so.*]
]=] @ONLY)
install(FILES ${control_dir}/lintian/${runtime_package}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    COMPONENT Cyclomat_Runtime EXCLUDE_FROM_ALL)

# The development files and the Designer plugin make one package.
set(CPACK_COMPONENT_CYCLOMAT_DEVELOPMENT_GROUP Development)
set(CPACK_COMPONENT_CYCLOMAT_DESIGNER_GROUP Development)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libcyclomat-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${same_library}, qt6-base-dev")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "${summary} - development files
${about}
This package holds the headers, the CMake package (find_package(Cyclomat))
and the Qt Designer plugin.")

set(CPACK_DEBIAN_CYCLOMAT_DEMO_PACKAGE_NAME cyclomat-demo)
set(CPACK_DEBIAN_CYCLOMAT_DEMO_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_CYCLOMAT_DEMO_PACKAGE_DEPENDS "${same_library}")
# The forms' sans-serif faces are drawn in Liberation Sans where it is installed, the nearest by
# width.
set(CPACK_DEBIAN_CYCLOMAT_DEMO_PACKAGE_RECOMMENDS fonts-liberation2)
set(CPACK_DEBIAN_CYCLOMAT_DEMO_DESCRIPTION "${summary} - demo
${about}
This package holds a demo program that shows it with two examples.")

set(CPACK_DEBIAN_CYCLOMAT_ATTACH_PACKAGE_NAME cyclomat-attach)
set(CPACK_DEBIAN_CYCLOMAT_ATTACH_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_CYCLOMAT_ATTACH_PACKAGE_DEPENDS "${same_library}")
set(CPACK_DEBIAN_CYCLOMAT_ATTACH_DESCRIPTION "${summary} - attach command
${about}
This package holds cyclomat-attach, which starts a Qt 6 program with a probe
that clicks one of its buttons in a loop and records what each click cost;
its exit code tells flat, growth, slowdown or failures, for scripts and CI.")

set(qml_package)
if(TARGET cyclomatquick)
    set(qml_package qml6-module-cyclomat)
    set(CPACK_DEBIAN_CYCLOMAT_QML_PACKAGE_NAME ${qml_package})
    set(CPACK_DEBIAN_CYCLOMAT_QML_PACKAGE_SECTION libs)
    # The QML modules that the module's own QML files import, which no library dependency tells.
    set(CPACK_DEBIAN_CYCLOMAT_QML_PACKAGE_DEPENDS "${same_core}, qml6-module-qtqml, \
qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, \
qml6-module-qtquick-layouts, qml6-module-qtquick-templates, qml6-module-qtquick-window")
    set(CPACK_DEBIAN_CYCLOMAT_QML_DESCRIPTION "${summary} - QML module
${about}
This package holds the QML module Cyclomat (import Cyclomat): CyclomatLoop,
its attached form Cyclomat, CyclomatButton and ClickStatisticsView, for Qt
Quick programs, without Qt Widgets.")
endif()

set(doc_package)
if(TARGET cyclomat_docs)
    set(doc_package libcyclomat-doc)
    set(CPACK_DEBIAN_CYCLOMAT_DOCUMENTATION_PACKAGE_NAME ${doc_package})
    set(CPACK_DEBIAN_CYCLOMAT_DOCUMENTATION_PACKAGE_SECTION doc)
    set(CPACK_DEBIAN_CYCLOMAT_DOCUMENTATION_PACKAGE_ARCHITECTURE all)
    set(CPACK_DEBIAN_CYCLOMAT_DOCUMENTATION_PACKAGE_ENHANCES "${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME}")
    set(CPACK_DEBIAN_CYCLOMAT_DOCUMENTATION_DESCRIPTION "${summary} - documentation
${about}
This package holds the API reference of the widget, its click statistics and
the QML module, as HTML and as a Qt help file for Qt Creator and Qt
Assistant, and the sources of the examples, which build against the
installed packages.")
    # Registered with doc-base, which lists it in the system's documentation browsers; its
    # trigger reads the file, so the package needs no maintainer script for it.
    set(doc_html ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/${doc_package}/html)
    file(CONFIGURE OUTPUT ${control_dir}/doc-base/${doc_package} CONTENT [=[
Document: @doc_package@
Title: Cyclomat API reference
Author: @CPACK_PACKAGE_VENDOR@
Abstract: The reference of CyclomatWidget, a Qt push button that clicks itself,
 of the values of its click statistics, of the QML module Cyclomat and of the
 command cyclomat-attach.
Section: Programming/C++

Format: HTML
Index: @doc_html@/index.html
Files: @doc_html@/*.html
]=] @ONLY)
    install(FILES ${control_dir}/doc-base/${doc_package}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
        COMPONENT Cyclomat_Documentation EXCLUDE_FROM_ALL)
endif()

# What cpack's DEB generator cannot write is added once it has made the packages: the library
# packages' and the QML module's Multi-Arch field, and the widget library's symbols file, which lists the symbol
# version of the public interface alone (cmake/cyclomat.map). The private one carries no promise: nothing built outside
# this tree can use it, and the packages built here depend on this very version of the library.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian/finish.cmake)
set(CPACK_CYCLOMAT_PUBLIC_SYMBOL_VERSION CYCLOMAT_${PROJECT_VERSION_MAJOR})
set(CPACK_CYCLOMAT_BUILD_DEPENDS_PACKAGE ${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME})
set(CPACK_CYCLOMAT_LIBRARY_PACKAGES ${core_package} ${runtime_package})
set(CPACK_CYCLOMAT_MULTIARCH_PACKAGES ${core_package} ${runtime_package} ${qml_package})

# Every package carries the licence as its copyright file and the packages' changelog, each
# only in packages: a plain install leaves them out.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${control_dir}/changelog COPYONLY)
execute_process(COMMAND ${GZIP_EXECUTABLE} --best --no-name --force --keep ${control_dir}/changelog
    COMMAND_ERROR_IS_FATAL ANY)
set(components Cyclomat_CoreRuntime Cyclomat_Runtime Cyclomat_Development Cyclomat_Demo
    Cyclomat_Attach)
set(packages ${core_package} ${runtime_package} ${CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME}
    ${CPACK_DEBIAN_CYCLOMAT_DEMO_PACKAGE_NAME} ${CPACK_DEBIAN_CYCLOMAT_ATTACH_PACKAGE_NAME})
if(qml_package)
    list(APPEND components Cyclomat_Qml)
    list(APPEND packages ${qml_package})
endif()
if(doc_package)
    list(APPEND components Cyclomat_Documentation)
    list(APPEND packages ${doc_package})
endif()
foreach(component package IN ZIP_LISTS components packages)
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${package})
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc_dir} RENAME copyright
        COMPONENT ${component} EXCLUDE_FROM_ALL)
    install(FILES ${control_dir}/changelog.gz DESTINATION ${doc_dir}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
