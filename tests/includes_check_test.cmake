# Runs the include check (CHECK) on a small tree of two folders in one module, "low" below
# "high", under several lists of crossings, and fails if it passes or fails against expectation.
# WORK is a scratch folder.
cmake_minimum_required(VERSION 3.25)

set(src ${WORK}/src)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${src}/low/a.hpp "#include \"high/b.hpp\"\n")  # up: the crossing
file(WRITE ${src}/low/c.hpp "#include \"low/a.hpp\"\n")   # within its folder
file(WRITE ${src}/high/b.hpp "#include \"low/c.hpp\"\n")  # down
set(low "${src}/low/a.hpp;${src}/low/c.hpp")
set(high "${src}/high/b.hpp")
file(WRITE ${WORK}/checks.cmake "check_module(m \"${low};${high}\" \"${low}\" \"${high}\")\n")

# Each case: the list of crossings, and what the check must say; nothing means that it passes.
set(cases listed unlisted gone malformed)
set(listed_list "low/a.hpp -> high/b.hpp")
set(listed_says "")
set(unlisted_list "")
set(unlisted_says "low/a.hpp -> high/b.hpp goes up the folders of m")
set(gone_list "low/a.hpp -> high/b.hpp\nlow/c.hpp -> high/b.hpp")
set(gone_says "lists low/c.hpp -> high/b.hpp, which is gone")
set(malformed_list "low/a.hpp high/b.hpp")
set(malformed_says "is no \"from -> to\"")

set(failed)
foreach(case IN LISTS cases)
    file(WRITE ${WORK}/crossings.txt "# A comment.\n${${case}_list}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${src} -DCHECKS=${WORK}/checks.cmake
                            -DCROSSINGS=${WORK}/crossings.txt -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(says "${${case}_says}")
    string(REGEX REPLACE "[ \n]+" " " output "${output}")  # CMake wraps its messages
    if(says STREQUAL "" AND NOT result EQUAL 0)
        list(APPEND failed "${case}: failed with ${output}")
    elseif(NOT says STREQUAL "")
        string(FIND "${output}" "${says}" at)
        if(result EQUAL 0 OR at EQUAL -1)
            list(APPEND failed "${case}: wanted \"${says}\", got ${result}: ${output}")
        endif()
    endif()
endforeach()

foreach(failure IN LISTS failed)
    message(SEND_ERROR "${failure}")
endforeach()
