# SPDX-FileCopyrightText: 2026 The Cyclomat authors
# SPDX-License-Identifier: MIT

# The installed program speaks its user's language from the install's own catalogs, also once
# the install has moved: copies the install in PREFIX to RELOCATED and runs its demo's --help
# under LANGUAGE=de, which must read German, from the demo's catalog and from Qt's.
file(REMOVE_RECURSE ${RELOCATED})
file(COPY ${PREFIX}/ DESTINATION ${RELOCATED})
file(GLOB catalogs ${RELOCATED}/${DATADIR}/cyclomat/translations/*.qm)
foreach(catalog cyclomat_de.qm cyclomat-demo_de.qm)
    if(NOT catalogs MATCHES "/${catalog}")
        message(FATAL_ERROR "the install holds no ${catalog}: ${catalogs}")
    endif()
endforeach()
# The build tree's catalogs are out of the way: what is read must come from the install.
set(ENV{LANGUAGE} de)
set(ENV{LANG} de_DE.UTF-8)
execute_process(COMMAND ${RELOCATED}/${BINDIR}/cyclomat-demo --help
    OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cyclomat-demo --help ended with ${result}:\n${help}")
endif()
foreach(german "Zeigt TCyclomat" "Aufruf:")
    string(FIND "${help}" "${german}" at)
    if(at LESS 0)
        message(FATAL_ERROR "--help does not read \"${german}\":\n${help}")
    endif()
endforeach()
