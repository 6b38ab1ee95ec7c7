# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# Checks that the QML plugin PLUGIN needs no Qt Widgets, directly or through the libraries that
# it loads: a Qt Quick program that imports Cyclomat does not load them.
execute_process(COMMAND ldd ${PLUGIN} OUTPUT_VARIABLE libraries COMMAND_ERROR_IS_FATAL ANY)
if(libraries MATCHES "libQt6Widgets")
    message(FATAL_ERROR "FAIL: ${PLUGIN} loads Qt Widgets:\n${libraries}")
endif()
if(NOT libraries MATCHES "libcyclomatcore")
    message(FATAL_ERROR "FAIL: ${PLUGIN} does not load the engine's library:\n${libraries}")
endif()
