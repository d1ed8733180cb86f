#pragma once
// Language modules: string-table files in "language/" beside the program, in the form of
// the built-in table's resource text (StringTableFile.h). The option "Sprache" names the
// module: 0 or less none (the built-in German texts stay), 1 "english", 2 "Francais",
// any other value the empty name, which names no file.

#include "foundation/text/stringtables/StringTable.h"

#include <memory>

// False for "Sprache" 0 or less: no module is loaded.
bool LanguageModuleWanted(int nSprache);
CString LanguageModuleName(int nSprache);
// The module's file below the program folder.
CString LanguageModulePath(const CString& programFolder, int nSprache);
// Null when the file is missing, unreadable, holds a line that is no entry, or no entry.
std::shared_ptr<const IStringTable> LoadLanguageModuleFile(const CString& path);
