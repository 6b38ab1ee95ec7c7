# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Runs Doxygen as the reference's build does, on a copy of its inputs in WORK_DIR with one fault
# put in: FILE (a header or a page, by its name) has the text OLD replaced by NEW. Doxygen must
# fail, with a warning that matches EXPECT. The copy without the fault must pass first, so that
# the failure is the fault's.
foreach(variable DOXYGEN DOXYFILE WORK_DIR FILE OLD EXPECT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()
string(REPLACE "\\n" "\n" OLD "${OLD}")
string(REPLACE "\\n" "\n" NEW "${NEW}")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/input ${WORK_DIR}/output)
file(STRINGS ${DOXYFILE} input_line REGEX "^INPUT +=")
string(REGEX REPLACE "^INPUT +=" "" inputs "${input_line}")
separate_arguments(inputs UNIX_COMMAND "${inputs}")
set(copies)
foreach(input IN LISTS inputs)
    get_filename_component(name ${input} NAME)
    file(COPY_FILE ${input} ${WORK_DIR}/input/${name})
    list(APPEND copies ${WORK_DIR}/input/${name})
endforeach()
if(NOT EXISTS ${WORK_DIR}/input/${FILE})
    message(FATAL_ERROR "${FILE} is none of the reference's inputs: ${inputs}")
endif()

# The build's settings, but for the inputs, and with the XML alone, the cheapest output.
list(JOIN copies " " copied)
file(WRITE ${WORK_DIR}/Doxyfile "@INCLUDE = ${DOXYFILE}
INPUT = ${copied}
OUTPUT_DIRECTORY = ${WORK_DIR}/output
GENERATE_HTML = NO
GENERATE_QHP = NO
GENERATE_XML = YES
")

function(run_doxygen result output)
    execute_process(COMMAND ${DOXYGEN} ${WORK_DIR}/Doxyfile WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result} ${code} PARENT_SCOPE)
    set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

run_doxygen(code output)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "Doxygen fails on the inputs as they are:\n${output}")
endif()

file(READ ${WORK_DIR}/input/${FILE} text)
string(FIND "${text}" "${OLD}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} no longer holds \"${OLD}\"")
endif()
string(REPLACE "${OLD}" "${NEW}" text "${text}")
file(WRITE ${WORK_DIR}/input/${FILE} "${text}")

run_doxygen(code output)
if(code EQUAL 0)
    message(FATAL_ERROR "Doxygen passes with \"${OLD}\" made \"${NEW}\" in ${FILE}:\n${output}")
endif()
if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "Doxygen fails, but with no warning that matches \"${EXPECT}\":\n${output}")
endif()
message(STATUS "Doxygen fails as it should:\n${output}")
