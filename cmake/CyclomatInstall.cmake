# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# The library, its public headers and its package files, in components that packaging can
# split: the shared library alone for running programs, the rest for building them.
include(CMakePackageConfigHelpers)
set(cyclomat_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Cyclomat)

# The engine's library goes in a package of its own: a program that drives a loop without
# widgets needs nothing else of this project.
install(TARGETS cyclomatcore EXPORT CyclomatTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT Cyclomat_CoreRuntime NAMELINK_COMPONENT Cyclomat_Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Cyclomat_Development)
install(TARGETS cyclomat ${cyclomat_resource_targets} EXPORT CyclomatTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        COMPONENT Cyclomat_Runtime NAMELINK_COMPONENT Cyclomat_Development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Cyclomat_Development
    # A static library's form definitions, compiled to objects that programs link directly.
    OBJECTS DESTINATION ${CMAKE_INSTALL_LIBDIR}/cyclomat COMPONENT Cyclomat_Development)

# The public headers, and nothing of the layers beneath the widget.
install(FILES ${cyclomatcore_public_headers} ${cyclomatcore_export_header}
    ${cyclomat_public_headers} ${cyclomat_export_header}
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Cyclomat COMPONENT Cyclomat_Development)

# The shared library for builds without CMake: cyclomat.pc, its paths relative to its own place
# so that it holds wherever the install goes. (A static library's programs link its form
# definitions' objects as well, which the CMake package names for them.)
if(cyclomat_type STREQUAL SHARED_LIBRARY)
    set(cyclomat_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
    file(RELATIVE_PATH cyclomat_pc_prefix /${cyclomat_pc_dir} /)
    string(REGEX REPLACE "/$" "" cyclomat_pc_prefix "${cyclomat_pc_prefix}")
    configure_file(cmake/cyclomat.pc.in ${PROJECT_BINARY_DIR}/cyclomat.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/cyclomat.pc
        DESTINATION ${cyclomat_pc_dir} COMPONENT Cyclomat_Development)
endif()

install(EXPORT CyclomatTargets NAMESPACE Cyclomat:: FILE CyclomatTargets.cmake
    DESTINATION ${cyclomat_cmake_dir} COMPONENT Cyclomat_Development)
configure_package_config_file(cmake/CyclomatConfig.cmake.in
    ${PROJECT_BINARY_DIR}/CyclomatConfig.cmake INSTALL_DESTINATION ${cyclomat_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/CyclomatConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/CyclomatConfig.cmake ${PROJECT_BINARY_DIR}/CyclomatConfigVersion.cmake
    DESTINATION ${cyclomat_cmake_dir} COMPONENT Cyclomat_Development)
