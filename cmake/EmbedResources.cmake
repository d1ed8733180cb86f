# Compiles the files under resources/ into the program's resource table (platform/Resources.h).
#
# A file's name gives its entry: "<id>[_<words>].<ext>" in any folder below resources/ is the
# resource of type <EXT> (upper case) and numeric id <id>; "images/12012_warning.png" is
# PNG 12012. Any other file name there, or two files for one type and id, stop the build.
# Files directly in resources/ (the string table) are compiled in by steps of their own.
#
# Included from a CMakeLists.txt it attaches the table to orva_platform; run with -P it writes
# the generated source (RESOURCE_DIR, OUTPUT).

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# Checks every name and answers the list of "TYPE|ID|path" for the files below dir.
function(orva_resource_entries dir out_var)
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${dir} ${dir}/*)
    list(SORT files)
    set(entries)
    set(keys)
    foreach(rel IN LISTS files)
        get_filename_component(name ${rel} NAME)
        if(name MATCHES "^\\." OR NOT rel MATCHES "/")
            continue()
        endif()
        if(NOT name MATCHES "^([0-9]+)(_[A-Za-z0-9_-]*)?\\.([A-Za-z0-9]+)$")
            message(FATAL_ERROR "Resource file ${rel}: the name must be <id>[_<words>].<type>")
        endif()
        set(id ${CMAKE_MATCH_1})
        string(TOUPPER ${CMAKE_MATCH_3} type)
        math(EXPR id "${id}")
        if(id GREATER 4294967295)
            message(FATAL_ERROR "Resource file ${rel}: the id is too large")
        endif()
        if("${type}|${id}" IN_LIST keys)
            message(FATAL_ERROR "Resource file ${rel}: another file already is ${type} ${id}")
        endif()
        list(APPEND keys "${type}|${id}")
        list(APPEND entries "${type}|${id}|${dir}/${rel}")
    endforeach()
    set(${out_var} ${entries} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    orva_resource_entries(${RESOURCE_DIR} entries)
    set(arrays "")
    set(rows "")
    set(index 0)
    string(REPEAT "0x..," 16 row_pattern)
    foreach(entry IN LISTS entries)
        string(REPLACE "|" ";" parts "${entry}")
        list(GET parts 0 type)
        list(GET parts 1 id)
        list(GET parts 2 path)
        file(READ ${path} hex HEX)
        string(LENGTH "${hex}" hex_length)
        if(hex_length EQUAL 0)
            string(APPEND rows "        {L\"${type}\", ${id}u, nullptr, 0},\n")
        else()
            string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
            string(REGEX REPLACE "(${row_pattern})" "\\1\n    " bytes "${bytes}")
            string(APPEND arrays "const BYTE kData${index}[] = {\n    ${bytes}\n};\n")
            string(APPEND rows "        {L\"${type}\", ${id}u, kData${index}, sizeof kData${index}},\n")
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    if(rows STREQUAL "")
        set(body "    return {};\n")
    else()
        set(body "    static const EmbeddedResource table[] = {\n${rows}    };\n    return table;\n")
    endif()
    set(text "// Generated from the files under resources/ by cmake/EmbedResources.cmake.\n")
    string(APPEND text "#include \"platform/Resources.h\"\n\nnamespace\n{\n${arrays}} // namespace\n\n")
    string(APPEND text "std::span<const EmbeddedResource> EmbeddedResources()\n{\n${body}}\n")
    file(WRITE ${OUTPUT} "${text}")
    return()
endif()

set(resource_dir ${CMAKE_SOURCE_DIR}/resources)
# Re-globbed at every build, so that an added file is compiled in without a manual configure.
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${resource_dir}/*)
orva_resource_entries(${resource_dir} resource_entries)
set(resource_inputs)
foreach(entry IN LISTS resource_entries)
    string(REGEX REPLACE "^[^|]*\\|[^|]*\\|" "" path "${entry}")
    list(APPEND resource_inputs ${path})
endforeach()
set(resource_source ${CMAKE_CURRENT_BINARY_DIR}/EmbeddedResources.cpp)
add_custom_command(
    OUTPUT ${resource_source}
    COMMAND ${CMAKE_COMMAND} -DRESOURCE_DIR=${resource_dir} -DOUTPUT=${resource_source}
            -P ${CMAKE_CURRENT_LIST_FILE}
    DEPENDS ${resource_inputs} ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Compiling the resource table"
    VERBATIM)
target_sources(orva_platform PRIVATE ${resource_source})
