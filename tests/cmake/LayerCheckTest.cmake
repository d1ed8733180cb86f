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
# that the refusal must contain.
function(orva_expect case additions platformDir expected)
    set(graph ${SCRATCH}/${case}.cmake)
    file(WRITE ${graph} "${treeGraph}${additions}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -DPLATFORM_DIR=${platformDir} -P ${CHECK}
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

if(errors)
    message(FATAL_ERROR "${errors}")
endif()
