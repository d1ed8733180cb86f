# The layer check refuses what breaks a layer and lets the tree pass
# (cmake -DGRAPH=<graph> -DCHECK=<CheckLayers.cmake> -DSCRATCH=<folder> -P).
# Each case adds scratch targets to the tree's real link graph, or a scratch file to a
# copy of a platform folder, runs the check and compares its verdict.
cmake_minimum_required(VERSION 3.25)

file(READ ${GRAPH} treeGraph)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(errors "")

# One scratch target: its name, folder, links and compile settings, added to the graph text.
function(orva_scratch_target name folder links compile out)
    set(${out} "${${out}}list(APPEND ORVA_TARGETS ${name})
set(ORVA_TYPE_${name} STATIC_LIBRARY)
set(ORVA_FOLDER_${name} [==[${folder}]==])
set(ORVA_LINKS_${name} [==[${links}]==])
set(ORVA_COMPILE_${name} [==[${compile}]==])
" PARENT_SCOPE)
endfunction()

# Runs the check on the tree's graph with the additions; expected is "pass" or the text
# that the refusal must contain. A fifth argument names a source folder to scan.
function(orva_expect case additions platformDir expected)
    set(graph ${SCRATCH}/${case}.cmake)
    file(WRITE ${graph} "${treeGraph}${additions}")
    set(sourceDir "${ARGV4}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -DPLATFORM_DIR=${platformDir} -DSOURCE_DIR=${sourceDir}
                            -P ${CHECK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(expected STREQUAL "pass")
        if(NOT result EQUAL 0)
            set(errors "${errors}\n${case}: the check should pass but said:\n${output}" PARENT_SCOPE)
        endif()
    else()
        string(FIND "${output}" "${expected}" at)
        if(result EQUAL 0 OR at LESS 0)
            set(errors "${errors}\n${case}: the check should refuse with \"${expected}\" but said:\n${output}"
                PARENT_SCOPE)
        endif()
    endif()
endfunction()

# Core folders are every folder under src/ but ui/ and wx/ ones, later subsystems included.
set(direct "")
orva_scratch_target(orva_scratch src/scratch "orva_platform;orva::wx" "" direct)
orva_expect(core_links_wx "${direct}" "" "core target orva_scratch (src/scratch) reaches wx: orva_scratch -> orva::wx")

set(through "")
orva_scratch_target(orva_scratch src/scratch "orva_model;$<LINK_ONLY:orva_scratch_below>" "" through)
orva_scratch_target(orva_scratch_below src/scratch/below "orva_ui_layout" "" through)
orva_expect(core_links_wx_through_two_targets "${through}" ""
            "orva_scratch -> orva_scratch_below -> orva_ui_layout -> orva::wx")

set(rawLibrary "")
orva_scratch_target(orva_scratch src/scratch "-lwx_gtk3u_core-3.2" "" rawLibrary)
orva_expect(core_links_the_wx_library "${rawLibrary}" "" "orva_scratch -> -lwx_gtk3u_core-3.2")

# A folder that runs include(\${wxWidgets_USE_FILE}) hands its targets wx headers and definitions.
set(headers "")
orva_scratch_target(orva_scratch src/scratch "orva_platform" "/usr/include/wx-3.2;__WXGTK__" headers)
orva_expect(core_gets_wx_headers "${headers}" "" "orva_scratch -> /usr/include/wx-3.2")

set(windowTarget "")
orva_scratch_target(orva_scratch_ui src/scratch/ui "orva_model;orva::wx" "" windowTarget)
orva_expect(window_target_links_wx "${windowTarget}" "" pass)

set(cycle "")
orva_scratch_target(orva_scratch_a src/scratch/ui "orva_scratch_b" "" cycle)
orva_scratch_target(orva_scratch_b src/scratch/ui "orva_scratch_a" "" cycle)
orva_expect(targets_in_a_cycle "${cycle}" "" "targets link each other: orva_scratch_a -> orva_scratch_b -> orva_scratch_a")

set(platform ${SCRATCH}/platform)
file(MAKE_DIRECTORY ${platform}/wx)
file(WRITE ${platform}/wx/Timer.cpp "#include \"platform/wx/Timer.h\"\n#include \"foundation/system/jobs/JobList.h\"\n")
orva_expect(platform_includes_foundation "" ${platform} "includes \"foundation/system/jobs/JobList.h\" from outside the platform")
file(WRITE ${platform}/wx/Timer.cpp "#include \"platform/wx/Timer.h\"\n#include <wx/timer.h>\n")
orva_expect(platform_includes_itself "" ${platform} pass)

# The program's top: nothing of the program below it links or includes it; a test may.
set(linksTop "")
orva_scratch_target(orva_scratch_ui src/scratch/ui "orva_model;orva_app_ui" "" linksTop)
orva_expect(subsystem_links_the_top "${linksTop}" "" "target orva_scratch_ui (src/scratch/ui) links the program's top: orva_app_ui")
set(topLinksBelow "")
orva_scratch_target(orva_scratch_top src/app/ui/scratch "orva_app_ui;orva_model" "" topLinksBelow)
orva_scratch_target(orva_scratch_tests tests/scratch "orva_app_ui" "" topLinksBelow)
orva_expect(top_and_tests_link_the_top "${topLinksBelow}" "" pass)

set(sources ${SCRATCH}/src)
file(MAKE_DIRECTORY ${sources}/scratch ${sources}/app/ui)
file(WRITE ${sources}/app/ui/Frame.cpp "#include \"app/ui/Frame.h\"\n#include \"shell/MarkedRecord.h\"\n")
orva_expect(top_includes_itself_and_below "" "" pass ${sources})
file(WRITE ${sources}/scratch/Pane.cpp "#include \"shell/MarkedRecord.h\"\n#include \"app/ui/MainFrame.h\"\n")
orva_expect(subsystem_includes_the_top "" "" "includes \"app/ui/MainFrame.h\" of the program's top" ${sources})

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
