# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# cyclomat_add_click_test(NAME <name> TARGET <executable target> BUTTON <selector>
#                         [CLICKS <n>] [INTERVAL <ms>] [ARGS <argument>...])
#
# Adds a CTest <name> that runs the program of <target> under cyclomat-attach on Qt's offscreen
# platform: it clicks the button that <selector> names (as cyclomat-attach --button takes it)
# <n> times (default 2000), every <ms> milliseconds (default 1), then closes the program, and
# writes the report beside the test, as <name>.cyclomat.json in the current binary directory.
# The program gets ARGS. The test fails where the objects or the heap grow per click, where the
# clicks slow down or fail, and where cyclomat-attach cannot attach; its output names the
# verdict.
#
# The command is the imported target Cyclomat::attach of an install of cyclomat-attach (Debian:
# the package cyclomat-attach), or the target of that name in a build that holds it.

include_guard(GLOBAL)

if(NOT TARGET Cyclomat::attach)
    include("${CMAKE_CURRENT_LIST_DIR}/CyclomatAttachTargets.cmake" OPTIONAL)
endif()

function(cyclomat_add_click_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;TARGET;BUTTON;CLICKS;INTERVAL" "ARGS")
    foreach(required NAME TARGET BUTTON)
        if(NOT arg_${required})
            message(FATAL_ERROR "cyclomat_add_click_test: ${required} is missing")
        endif()
    endforeach()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "cyclomat_add_click_test: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT TARGET Cyclomat::attach)
        message(FATAL_ERROR "cyclomat_add_click_test needs cyclomat-attach, which is not "
            "installed (Debian: the package cyclomat-attach)")
    endif()
    if(NOT arg_CLICKS)
        set(arg_CLICKS 2000)
    endif()
    if(NOT arg_INTERVAL)
        set(arg_INTERVAL 1)
    endif()
    add_test(NAME ${arg_NAME}
        COMMAND Cyclomat::attach --button ${arg_BUTTON} --clicks ${arg_CLICKS}
            --interval ${arg_INTERVAL} --report ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.cyclomat.json
            --quit --no-panel -- $<TARGET_FILE:${arg_TARGET}> ${arg_ARGS})
    # The durations of the clicks are part of the verdict: the test takes the processors to
    # itself.
    set_tests_properties(${arg_NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        RUN_SERIAL TRUE
        TIMEOUT 300)
endfunction()
