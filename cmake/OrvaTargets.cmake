# Every subsystem folder is one library; its sources are found by globbing so that
# adding a file never needs an edit here.
function(orva_library name dir)
    cmake_parse_arguments(ARG "TOPIC_FOLDERS" "" "DEPS" ${ARGN})
    orva_sources(sources ${dir} "${ARG_TOPIC_FOLDERS}")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable per test folder, run under CTest. PROPERTIES go to every test of
# the folder (a RESOURCE_LOCK for tests that share the desktop clipboard, say).
function(orva_test name dir)
    cmake_parse_arguments(ARG "TOPIC_FOLDERS" "" "DEPS;PROPERTIES" ${ARGN})
    orva_sources(sources ${dir} "${ARG_TOPIC_FOLDERS}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} orva_test_support GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE ORVA_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
    if(ARG_PROPERTIES)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${ARG_PROPERTIES})
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# The sources of one target's folder. With TOPIC_FOLDERS its sub-folders are topics of the
# same target and are taken in too; without it they are targets of their own (ui/, wx/).
function(orva_sources out dir topic_folders)
    if(topic_folders)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    else()
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    endif()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# A part of the program that is loaded at its first use (platform/modules/ProgramModule.h):
# a shared object "<FILE>.so" beside orva, from the sources of its folder or from the objects
# of an object library it is given, exporting only its table. It links its own libraries and
# none of ours, so nothing of the program is in it twice; the target that loads it depends
# on it, so every program that can reach it has it built.
function(orva_module name)
    cmake_parse_arguments(ARG "" "FILE;LOADED_BY;SOURCES_IN" "DEPS" ${ARGN})
    set(sources)
    if(ARG_SOURCES_IN)
        orva_sources(sources ${ARG_SOURCES_IN} "")
    endif()
    add_library(${name} MODULE ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS})
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_FILE} LIBRARY_OUTPUT_DIRECTORY
                          $<TARGET_FILE_DIR:orva> CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    add_dependencies(${ARG_LOADED_BY} ${name})
endfunction()
