# The layers the build enforces. At configure time every target of the tree is written
# down with its folder, its links and its compile settings (build/orva-layer-graph.cmake);
# the test orva_layer_check reads that graph with CheckLayers.cmake and fails when a core
# target reaches wx, when targets link each other in a cycle, when a file under
# src/platform/ includes a header from outside it, or when anything under src/ below the
# program's top (src/app/) links or includes it.

# Every target defined in the directory and the directories below it.
function(orva_collect_targets dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        orva_collect_targets(${subdir} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(orva_layer_check)
    orva_collect_targets(${CMAKE_SOURCE_DIR} targets)
    set(graph ${CMAKE_BINARY_DIR}/orva-layer-graph.cmake)
    set(text "# Written at configure time by cmake/OrvaLayers.cmake; read by cmake/CheckLayers.cmake.\n")
    string(APPEND text "set(ORVA_TARGETS [==[${targets}]==])\n")
    # What marks wx in compile settings: its header folders and its toolkit definition.
    string(APPEND text "set(ORVA_WX_MARKERS [==[${wxWidgets_INCLUDE_DIRS};__WXGTK__]==])\n")
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(dir ${target} SOURCE_DIR)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
        set(links "")
        set(compile "")
        foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
            get_target_property(value ${target} ${property})
            if(value)
                list(APPEND links ${value})
            endif()
        endforeach()
        foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS INTERFACE_INCLUDE_DIRECTORIES
                         INTERFACE_COMPILE_DEFINITIONS)
            get_target_property(value ${target} ${property})
            if(value)
                list(APPEND compile ${value})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES links)
        # Definitions given to a whole folder reach its targets without a target property.
        get_property(folderDefinitions DIRECTORY ${dir} PROPERTY COMPILE_DEFINITIONS)
        list(APPEND compile ${folderDefinitions})
        string(APPEND text "set(ORVA_TYPE_${target} [==[${type}]==])\n")
        string(APPEND text "set(ORVA_FOLDER_${target} [==[${folder}]==])\n")
        string(APPEND text "set(ORVA_LINKS_${target} [==[${links}]==])\n")
        string(APPEND text "set(ORVA_COMPILE_${target} [==[${compile}]==])\n")
    endforeach()
    file(WRITE ${graph} "${text}")

    set(check ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
    add_test(NAME orva_layer_check
             COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -DPLATFORM_DIR=${CMAKE_SOURCE_DIR}/src/platform
                     -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/src -P ${check})
    # The check itself: scratch targets and files that break each rule make it fail.
    add_test(NAME orva_layer_check_refuses_wrong_layers
             COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -DCHECK=${check} -DSCRATCH=${CMAKE_BINARY_DIR}/layer-check-scratch
                     -P ${CMAKE_SOURCE_DIR}/tests/cmake/LayerCheckTest.cmake)
endfunction()
