# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Runs COMMAND (cyclomat-attach and its arguments) in the empty directory WORK_DIR, and checks
# its exit code against CODE, its output against the regular expression OUTPUT and its error
# output against ERROR, where given; then, for EXPECT, the report that it left in
# WORK_DIR/report.json: "objects" one QObject per click (1.0 +- 0.05), "heap" 4 KiB per click
# (+- 10%), "flat" the verdict "flat", "slowdown" a verdict that names it, "failures" clicks
# that failed. With QUIET, nothing but the command's own lines is on the error output: the
# program, with the probe and its panel in it, printed nothing. With HOOKS, the file that the target's own object hooks wrote at its end says
# that they saw every object.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${COMMAND} WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "exit code ${status}\n--- output:\n${output}--- error output:\n${errors}")
if(NOT status STREQUAL CODE)
    message(FATAL_ERROR "FAIL: exit code ${status}, not ${CODE}")
endif()
if(DEFINED OUTPUT AND NOT output MATCHES "${OUTPUT}")
    message(FATAL_ERROR "FAIL: the output does not match ${OUTPUT}")
endif()
if(DEFINED ERROR AND NOT errors MATCHES "${ERROR}")
    message(FATAL_ERROR "FAIL: the error output does not match ${ERROR}")
endif()
if(QUIET)
    string(REGEX REPLACE "(^|\n)cyclomat-attach: [^\n]*" "" others "${errors}")
    string(STRIP "${others}" others)
    if(NOT others STREQUAL "")
        message(FATAL_ERROR "FAIL: the program printed: ${others}")
    endif()
endif()
if(DEFINED HOOKS)
    file(READ ${WORK_DIR}/${HOOKS} hooks)
    if(NOT hooks MATCHES "saw ([0-9]+) of ([0-9]+) objects" OR
        NOT CMAKE_MATCH_1 EQUAL CMAKE_MATCH_2 OR CMAKE_MATCH_2 LESS 1)
        message(FATAL_ERROR "FAIL: the program's own hooks missed objects: ${hooks}")
    endif()
endif()
if(NOT DEFINED EXPECT)
    return()
endif()

file(READ ${WORK_DIR}/report.json json)
string(JSON name GET "${json}" components 0 name)
string(JSON clicks GET "${json}" components 0 clicks)
string(JSON failures GET "${json}" components 0 failures)
string(JSON verdict GET "${json}" components 0 verdict)
string(JSON objects GET "${json}" components 0 objectsPerClick)
string(JSON heap GET "${json}" components 0 heapBytesPerClick)
message(STATUS "${name}: ${clicks} clicks, ${failures} failed, ${objects} objects and ${heap} "
    "bytes per click: ${verdict}")
if(EXPECT STREQUAL "objects")
    if(objects LESS 0.95 OR objects GREATER 1.05)
        message(FATAL_ERROR "FAIL: ${objects} objects per click, not 1.0 +- 0.05")
    endif()
elseif(EXPECT STREQUAL "heap")
    if(heap LESS 3686.4 OR heap GREATER 4505.6)
        message(FATAL_ERROR "FAIL: ${heap} bytes per click, not 4 KiB +- 10%")
    endif()
elseif(EXPECT STREQUAL "flat")
    if(NOT verdict STREQUAL "flat")
        message(FATAL_ERROR "FAIL: the verdict is \"${verdict}\", not \"flat\"")
    endif()
elseif(EXPECT STREQUAL "slowdown")
    if(NOT verdict MATCHES "clicks slow down by")
        message(FATAL_ERROR "FAIL: the verdict \"${verdict}\" names no slowdown")
    endif()
elseif(EXPECT STREQUAL "failures")
    if(failures LESS 1)
        message(FATAL_ERROR "FAIL: no click failed")
    endif()
endif()
