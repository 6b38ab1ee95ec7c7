# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Copies the example in EXAMPLE_DIR into COPY_DIR, as a user takes it away from the tree, and
# configures and builds it there against the install in PREFIX.
file(REMOVE_RECURSE ${COPY_DIR})
file(COPY ${EXAMPLE_DIR}/ DESTINATION ${COPY_DIR}/source)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${COPY_DIR}/source -B ${COPY_DIR}/build -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_PREFIX_PATH=${PREFIX}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${COPY_DIR}/build --parallel 4
    COMMAND_ERROR_IS_FATAL ANY)
