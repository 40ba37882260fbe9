# Fails if a module includes a file of a module that it does not use, or a file of one of its own
# folders that comes after the includer's in its FOLDERS, unless CROSSINGS lists that include.
# CHECKS names the file of check_module calls that add_module has written; SOURCES is the src/
# folder. Each line of CROSSINGS is "from -> to", both relative to SOURCES; a line that no longer
# stands for an include fails too, so the list can only shrink.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${CROSSINGS} entries REGEX "^[^#]")
set(allowed)
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([^ ]+) -> ([^ ]+)$")
        message(SEND_ERROR "${CROSSINGS}: \"${entry}\" is no \"from -> to\"")
    endif()
    list(APPEND allowed "${CMAKE_MATCH_1} -> ${CMAKE_MATCH_2}")
endforeach()
set(crossed)

# The files that `file` includes from SOURCES, relative to it.
function(includes_of file out)
    file(STRINGS ${file} lines REGEX "^#include \"")
    set(found)
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
        if(EXISTS ${SOURCES}/${included})
            list(APPEND found ${included})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# An include that goes up the folders of one module stands only if CROSSINGS lists it.
macro(check_crossing crossing name)
    if("${crossing}" IN_LIST allowed)
        list(APPEND crossed "${crossing}")
    else()
        message(SEND_ERROR "${crossing} goes up the folders of ${name}, "
                           "and ${CROSSINGS} does not list it")
    endif()
endmacro()

# check_module(name visible folder-files...): the files of each folder, from the bottom up.
function(check_module name visible)
    math(EXPR last "${ARGC} - 1")
    set(own)
    foreach(index RANGE 2 ${last})
        list(APPEND own ${ARGV${index}})
    endforeach()
    set(below)
    foreach(index RANGE 2 ${last})
        set(files "${ARGV${index}}")
        list(APPEND below ${files})
        foreach(file IN LISTS files)
            file(RELATIVE_PATH from ${SOURCES} ${file})
            includes_of(${file} included)
            foreach(to IN LISTS included)
                if(NOT "${SOURCES}/${to}" IN_LIST visible)
                    message(SEND_ERROR "${from} includes ${to}, which ${name} does not use")
                elseif("${SOURCES}/${to}" IN_LIST own AND NOT "${SOURCES}/${to}" IN_LIST below)
                    check_crossing("${from} -> ${to}" ${name})
                endif()
            endforeach()
        endforeach()
    endforeach()
    set(crossed ${crossed} PARENT_SCOPE)
endfunction()

include(${CHECKS})

foreach(crossing IN LISTS allowed)
    if(NOT "${crossing}" IN_LIST crossed)
        message(SEND_ERROR "${CROSSINGS} lists ${crossing}, which is gone: take it off the list")
    endif()
endforeach()
