# latchkey_layer(NAME FOLDERS dir...) makes a library of every source under the folders, on top of the layer
# declared before it. The build fails when one of its files includes a later layer.
function(latchkey_layer name)
    cmake_parse_arguments(ARG "" "" FOLDERS ${ARGN})
    set(allowed ${LATCHKEY_FOLDERS_BELOW})
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
        list(APPEND files ${found})
        cmake_path(GET folder FILENAME prefix)
        cmake_path(GET folder PARENT_PATH root)
        list(APPEND allowed ${prefix})
    endforeach()

    set(stamp ${PROJECT_BINARY_DIR}/${name}.includes-checked)
    set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${check} VERBATIM
        COMMAND ${CMAKE_COMMAND} "-DLAYER=${name}" "-DALLOWED=${allowed}" "-DFILES=${files}" -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Checking the includes of ${name}")

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${files} ${stamp})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${root})
    target_link_libraries(${name} PUBLIC ${LATCHKEY_LAYER_BELOW})

    set(LATCHKEY_LAYER_BELOW ${name} PARENT_SCOPE)
    set(LATCHKEY_FOLDERS_BELOW ${allowed} PARENT_SCOPE)
endfunction()

function(latchkey_program name main layer)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${layer})
endfunction()
