# Fails if a module includes a file of a module that it does not use. CHECKS names the file of
# check_module calls that add_module has written; SOURCES is the src/ folder.
cmake_minimum_required(VERSION 3.25)

function(check_module name files visible)
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^#include \"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
            if(EXISTS ${SOURCES}/${included} AND NOT "${SOURCES}/${included}" IN_LIST visible)
                message(SEND_ERROR "${file} includes ${included}, which ${name} does not use")
            endif()
        endforeach()
    endforeach()
endfunction()

include(${CHECKS})
