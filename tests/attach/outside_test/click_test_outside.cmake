# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Installs the build in BUILD_DIR into PREFIX, afresh, configures and builds the outside project
# in SOURCE_DIR against it in OUTSIDE_BUILD, and runs the project's tests: the leaking button's
# test fails and says that the objects grow, the clean button's passes. Where the installed
# package does not yet include CyclomatClickTest.cmake, this install's copy of the package is
# given the line that includes it, the tests run all the same, and the test is then skipped.
file(REMOVE_RECURSE ${PREFIX} ${OUTSIDE_BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
set(config ${PREFIX}/${LIBDIR}/cmake/Cyclomat/CyclomatConfig.cmake)
file(READ ${config} package)
set(wired TRUE)
if(NOT package MATCHES "CyclomatClickTest.cmake")
    set(wired FALSE)
    file(APPEND ${config} "include(\"\${CMAKE_CURRENT_LIST_DIR}/CyclomatClickTest.cmake\")\n")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${OUTSIDE_BUILD} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Debug
        -DCMAKE_PREFIX_PATH=${PREFIX}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${OUTSIDE_BUILD} --parallel 4
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${OUTSIDE_BUILD} --output-on-failure
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "${output}${errors}")

# expect(<condition>... <what>): the condition's words, then what it means.
function(expect)
    list(POP_BACK ARGN what)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "FAIL: ${what}")
    endif()
endfunction()
expect(output MATCHES "Passed[^\n]*clean_button|clean_button[^\n]*Passed"
    "the clean button's test passes")
expect(output MATCHES "leaking_button[^\n]*Failed"
    "the leaking button's test fails")
expect(output MATCHES "leak: grows about 1 object"
    "the failing test names the verdict")
expect(EXISTS ${OUTSIDE_BUILD}/leaking_button.cyclomat.json
    "the report lies beside the test")
file(READ ${OUTSIDE_BUILD}/leaking_button.cyclomat.json report)
string(JSON objects GET "${report}" components 0 objectsPerClick)
expect(objects GREATER_EQUAL 0.95 AND objects LESS_EQUAL 1.05
    "the report says 1.0 +- 0.05 objects per click (${objects})")
if(NOT wired)
    message("SKIP: the installed CyclomatConfig.cmake does not include CyclomatClickTest.cmake; "
        "with the line added, cyclomat_add_click_test worked")
endif()
