# Writes a C++ source whose function returns the resource text file unchanged.
file(READ ${INPUT} content)
string(FIND "${content}" ")orva_strings\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds the literal's end marker")
endif()
file(WRITE ${OUTPUT}
    "// Generated from resources/strings.txt; edit that file instead.\n"
    "#include \"foundation/text/stringtables/BuiltInStringTable.h\"\n\n"
    "const char* BuiltInStringTableText()\n{\n    return R\"orva_strings(${content})orva_strings\";\n}\n")
