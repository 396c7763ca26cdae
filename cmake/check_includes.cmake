# Fails when one of SOURCES, the files of the layer in the folder LAYER, includes a header from a
# layer that is not in VISIBLE, or reaches past the engine layer to one of its libraries.
cmake_minimum_required(VERSION 3.25)

foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} includes REGEX "^#include")
    foreach(include IN LISTS includes)
        if(include MATCHES "\"(platform/standins|platform/desktop|tools/[^/]+|[^/]+)/")
            if(NOT CMAKE_MATCH_1 IN_LIST VISIBLE)
                message(FATAL_ERROR "${source}: ${LAYER} may not use ${CMAKE_MATCH_1}: ${include}")
            endif()
        elseif(include MATCHES "<(SDL|E?GL|AL/|bt|Bullet|bullet|ft2build|freetype|sqlite)"
               AND NOT LAYER MATCHES "^platform")
            message(FATAL_ERROR "${source}: only the engine layer may have ${include}")
        endif()
    endforeach()
endforeach()
file(TOUCH ${STAMP})
