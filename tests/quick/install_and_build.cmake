# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Installs, from the build in BUILD_DIR into PREFIX, afresh, what a QML program runs with: the
# engine's library and the QML module, each by its component as its package holds it. Then
# configures and builds the outside QML program in SOURCE_DIR in OUTSIDE_BUILD.
file(REMOVE_RECURSE ${PREFIX} ${OUTSIDE_BUILD})
foreach(component Cyclomat_CoreRuntime Cyclomat_Qml)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
            --component ${component}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${OUTSIDE_BUILD} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Debug
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${OUTSIDE_BUILD} --parallel 4
    COMMAND_ERROR_IS_FATAL ANY)
