# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Runs PROGRAM with ARGUMENTS, with CYCLOMAT_REPORT naming a file in the empty directory
# WORK_DIR and QML_IMPORT_PATH set to IMPORT_PATH, and checks that it ended with 0 and what the
# report that the module left there says, as EXPECT asks:
#   leaks-objects  the loop "leaks-objects": 2,000 clicks and 1.0 +- 0.05 objects per click;
#   clean          the loop "clean": 2,000 clicks, and the verdict "flat";
#   quits          the loop "quitting" with 5 clicks, and the loop "running-on" beside it, as the
#                  program that a handler quit ended.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(report ${WORK_DIR}/report.json)
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env CYCLOMAT_REPORT=${report}
        QML_IMPORT_PATH=${IMPORT_PATH} ${PROGRAM} ${arguments}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS} ended with ${status}")
endif()
file(READ ${report} json)

# The entry of the component `name`, in `variable`.
function(component variable name)
    string(JSON count LENGTH "${json}" components)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON entry GET "${json}" components ${i})
        string(JSON entry_name GET "${entry}" name)
        if(entry_name STREQUAL name)
            set(${variable} "${entry}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "FAIL: the report has no component ${name}: ${json}")
endfunction()
function(expect)
    list(POP_BACK ARGN what)
    if(NOT (${ARGN}))
        message(SEND_ERROR "FAIL: ${what}")
    endif()
endfunction()

if(EXPECT STREQUAL "quits")
    component(quitting quitting)
    string(JSON clicks GET "${quitting}" clicks)
    expect(clicks EQUAL 5 "the loop that quit made 5 clicks (${clicks})")
    component(other running-on)
    string(JSON clicks GET "${other}" clicks)
    expect(clicks GREATER_EQUAL 1 "the loop beside it ran (${clicks})")
    return()
endif()

component(entry ${EXPECT})
string(JSON clicks GET "${entry}" clicks)
string(JSON failures GET "${entry}" failures)
string(JSON objects GET "${entry}" objectsPerClick)
string(JSON verdict GET "${entry}" verdict)
expect(clicks EQUAL 2000 AND failures EQUAL 0 "2000 clicks, none failed (${clicks}, ${failures})")
if(EXPECT STREQUAL "leaks-objects")
    expect(objects GREATER_EQUAL 0.95 AND objects LESS_EQUAL 1.05
        "1.0 +- 0.05 objects per click (${objects})")
elseif(EXPECT STREQUAL "clean")
    expect(verdict STREQUAL "flat" "a clean handler is flat (${verdict})")
endif()
message(STATUS "${EXPECT}: ${verdict}")
