#pragma once
// The German string table compiled in from resources/strings.txt.

#include "foundation/text/stringtables/StringTableFile.h"

#include <memory>

// The resource file's text as it was compiled in.
const char* BuiltInStringTableText();
std::shared_ptr<const IStringTable> BuiltInStringTable();
