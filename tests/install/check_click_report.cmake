# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Runs the outside program PROGRAM with the handler HANDLER for 2,000 clicks, with
# CYCLOMAT_REPORT naming a file in the empty directory WORK_DIR, then reads the report that the
# library left there as the program ended: the component named after the handler, with its
# clicks, its summary and a sample for each click, none left out, and the growth that the
# handler makes; and the component whose loop was still running, which only the report written
# at the end holds.
# The directory holds the report alone: it was written whole, through a file that took its place.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(report ${WORK_DIR}/report.json)
execute_process(COMMAND ${CMAKE_COMMAND} -E env CYCLOMAT_REPORT=${report} ${PROGRAM} ${HANDLER}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${HANDLER} failed (${status})")
endif()

file(GLOB files RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
if(NOT files STREQUAL "report.json")
    message(FATAL_ERROR "the report's directory holds ${files}, not the report alone")
endif()
file(READ ${report} json)

# expect(<condition>... <what>): the condition's words, then what it means.
function(expect)
    list(POP_BACK ARGN what)
    if(NOT (${ARGN}))
        message(SEND_ERROR "FAIL: ${what}")
    endif()
endfunction()
function(entry variable)
    string(JSON value ERROR_VARIABLE error GET "${json}" components 0 ${ARGN})
    if(error)
        message(FATAL_ERROR "FAIL: the report has no ${ARGN}: ${error}")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

string(JSON version GET "${json}" version)
string(JSON components LENGTH "${json}" components)
expect(version EQUAL 1 AND components EQUAL 2 "version 1 and two components (${components})")
string(JSON running GET "${json}" components 1 name)
string(JSON runningClicks GET "${json}" components 1 clicks)
expect(running STREQUAL "still-running" AND NOT runningClicks LESS 5
    "the loop that ran as the program ended is in the report (${running}, ${runningClicks})")
entry(name name)
entry(clicks clicks)
entry(failures failures)
entry(median durationNsMedian)
entry(p99 durationNsP99)
entry(objects objectsPerClick)
entry(heap heapBytesPerClick)
entry(verdict verdict)
entry(omitted samplesOmitted)
string(JSON samples LENGTH "${json}" components 0 samples)
expect(name STREQUAL HANDLER "the component is named ${HANDLER} (${name})")
expect(clicks EQUAL 2000 AND samples EQUAL 2000 AND failures EQUAL 0 AND omitted EQUAL 0
    "2000 clicks and samples, none left out, none failed (${clicks}, ${samples}, ${omitted}, ${failures})")
expect(median GREATER 0 AND NOT p99 LESS median "the median and the 99th percentile")
foreach(field index durationNs cpuNs failed heapBytes objects)
    string(JSON value ERROR_VARIABLE error GET "${json}" components 0 samples 1999 ${field})
    expect(error STREQUAL "NOTFOUND" "the last sample has its ${field}")
endforeach()
string(JSON last GET "${json}" components 0 samples 1999 index)
expect(last EQUAL 2000 "the last sample is click 2000")

if(HANDLER STREQUAL "leaks-objects")
    expect(objects GREATER_EQUAL 0.95 AND objects LESS_EQUAL 1.05
        "1.0 +- 0.05 objects per click (${objects})")
elseif(HANDLER STREQUAL "leaks-heap")
    expect(heap GREATER_EQUAL 3686.4 AND heap LESS_EQUAL 4505.6
        "4 KiB +- 10% per click (${heap} bytes)")
elseif(HANDLER STREQUAL "clean")
    expect(verdict STREQUAL "flat" "a clean handler is flat (${verdict})")
elseif(HANDLER STREQUAL "slows-down")
    expect(verdict MATCHES "clicks slow down by" "the duration rises (${verdict})")
endif()
message(STATUS "${HANDLER}: ${verdict}")
