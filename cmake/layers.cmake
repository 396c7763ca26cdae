# Gives `target` every source under the folders FROM, less those under EXCEPT. With unity builds
# on, each folder compiles as one unit.
function(add_folders target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FROM;EXCEPT")
    foreach(folder IN LISTS arg_FROM)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND sources ${found})
    endforeach()
    foreach(folder IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/")
    endforeach()
    foreach(source IN LISTS sources)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
        cmake_path(GET path PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Fills and links `target`, and makes its build fail on an include that points the wrong way.
#   USES   the layers below it      LINKS  libraries that show in its headers
#   HIDES  libraries that it keeps to itself
function(define_layer target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM" "EXCEPT;USES;LINKS;HIDES")
    add_folders(${target} FROM ${arg_FROM} EXCEPT ${arg_EXCEPT})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LINKS} PRIVATE ${arg_HIDES})

    set(visible ${arg_FROM})
    foreach(layer IN LISTS arg_USES)
        get_target_property(below ${layer} VISIBLE_LAYERS)
        list(APPEND visible ${below})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${target} PROPERTIES VISIBLE_LAYERS "${visible}")

    get_target_property(sources ${target} SOURCES)
    set(script ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    set(stamp ${PROJECT_BINARY_DIR}/CMakeFiles/${target}.includes)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${arg_FROM} "-DVISIBLE=${visible}" "-DSOURCES=${sources}"
                -DSTAMP=${stamp} -P ${script}
        DEPENDS ${sources} ${script}
        COMMENT "Checking the includes of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE ${stamp})
endfunction()

function(add_layer target)
    add_library(${target} STATIC)
    define_layer(${target} ${ARGN})
endfunction()

function(add_program target)
    add_executable(${target})
    define_layer(${target} ${ARGN})
endfunction()
