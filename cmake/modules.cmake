# A module is a library made of all the sources in some folders.
#
#   add_module(NAME FOLDERS folder... [USES module...] [LIBRARIES third-party...])
#
# It may include its own folders and those of the modules it uses, directly or not. Its folders
# are listed from the bottom up, and a file may include only its own folder and those before it,
# save for the crossings listed in src/crossings.txt. The test `includes_point_down` holds it to
# all that. A folder that an earlier module has claimed is left out, and so is main.cpp.
function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;LIBRARIES")
    get_property(claimed GLOBAL PROPERTY MODULE_FILES)

    set(files)
    set(layers)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.hpp)
        list(REMOVE_ITEM found ${claimed} ${files} "")
        list(APPEND files ${found})
        string(APPEND layers " \"${found}\"")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY MODULE_FILES ${files})

    set(visible ${files})
    foreach(used IN LISTS arg_USES)
        get_target_property(theirs ${used} VISIBLE_FILES)
        list(APPEND visible ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL APPEND_STRING PROPERTY MODULE_CHECKS
                 "check_module(${name} \"${visible}\"${layers})\n")

    list(FILTER files INCLUDE REGEX "\\.cpp$")
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    if(files)
        add_library(${name} STATIC ${files})
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${arg_USES})
    endif()
    set_target_properties(${name} PROPERTIES VISIBLE_FILES "${visible}")
endfunction()

# A program made of a module's main.cpp.
function(add_program name folder)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/main.cpp)
        return()
    endif()
    add_executable(${name} ${folder}/main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    install(TARGETS ${name})
endfunction()
