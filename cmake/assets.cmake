# Lays out <build>/assets, which the programs find beside themselves: links to everything in
# assets/, and the fonts, which come from the system's packages.
set(staged ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${staged}/fonts)

file(GLOB shipped CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
foreach(entry IN LISTS shipped)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${staged}/${entry} SYMBOLIC)
endforeach()

foreach(font Inter-Medium.otf Inter-Bold.otf MaterialIcons-Regular.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed; ./play installs it.")
    endif()
    list(GET found 0 source)
    configure_file(${source} ${staged}/fonts/${font} COPYONLY)
endforeach()
