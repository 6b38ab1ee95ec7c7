# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# The library, its public headers and its package files, in components that packaging can
# split: the shared library alone for running programs, the rest for building them.
include(CMakePackageConfigHelpers)
set(cyclomat_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Cyclomat)

install(TARGETS cyclomat ${cyclomat_resource_targets} EXPORT CyclomatTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT Cyclomat_Runtime NAMELINK_COMPONENT Cyclomat_Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Cyclomat_Development
    # A static library's form definitions, compiled to objects that programs link directly.
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/cyclomat COMPONENT Cyclomat_Development)

# The public headers and the platform headers that they include, in the same layout, so that
# their quoted includes find each other next to the including file.
install(FILES
    component/cyclomat_p.h
    component/cyclomatwidget.h
    ${PROJECT_BINARY_DIR}/generated/cyclomat_export.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Cyclomat COMPONENT Cyclomat_Development)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/install/platform/cyclomat_export.h
    CONTENT "// The library's export header, for the platform headers beside this one.\n#include \"../cyclomat_export.h\"\n")
install(FILES
    platform/button_p.h
    platform/component_p.h
    platform/control_p.h
    platform/event_p.h
    platform/font_p.h
    platform/label_p.h
    platform/menu_p.h
    platform/panel_p.h
    platform/timer_p.h
    platform/types_p.h
    ${PROJECT_BINARY_DIR}/install/platform/cyclomat_export.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Cyclomat/platform COMPONENT Cyclomat_Development)

install(EXPORT CyclomatTargets NAMESPACE Cyclomat:: FILE CyclomatTargets.cmake
    DESTINATION ${cyclomat_cmake_dir} COMPONENT Cyclomat_Development)
configure_package_config_file(cmake/CyclomatConfig.cmake.in
    ${PROJECT_BINARY_DIR}/CyclomatConfig.cmake INSTALL_DESTINATION ${cyclomat_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/CyclomatConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/CyclomatConfig.cmake ${PROJECT_BINARY_DIR}/CyclomatConfigVersion.cmake
    DESTINATION ${cyclomat_cmake_dir} COMPONENT Cyclomat_Development)
