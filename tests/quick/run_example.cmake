# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Runs the example PROGRAM with the module in IMPORT_PATH until both its loops have ended, and
# checks what it says: the leaky button's verdict names the object that each click keeps, and
# the window was saved.
set(picture ${WORK_DIR}/window.png)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QML_IMPORT_PATH=${IMPORT_PATH}
        ${PROGRAM} --screenshot ${picture}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "FAIL: ${PROGRAM} ended with ${status}:\n${output}")
endif()
if(NOT output MATCHES "leaky: grows about 1 object")
    message(FATAL_ERROR "FAIL: the leaky button's verdict:\n${output}")
endif()
if(NOT EXISTS ${picture})
    message(FATAL_ERROR "FAIL: no picture of the window")
endif()
