/*
 * Finds and loads the string table that replaces the built-in texts for a chosen language number.
 * The number gives a file name, the name a path below the program folder, and the file at that
 * path is read whole and parsed.
 */
#include "shell/LanguageModule.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/stringtables/StringTableFile.h"
#include "platform/FileSystemCalls.h"

#include <fstream>
#include <sstream>

bool LanguageModuleWanted(int nSprache)
{
    return nSprache > 0;
}

CString LanguageModuleName(int nSprache)
{
    switch (nSprache)
    {
    case 1:
        return L"english";
    case 2:
        return L"Francais";
    default:
        return CString();
    }
}

CString LanguageModulePath(const CString& programFolder, int nSprache)
{
    // Number 1 gives "language/english" below the program folder; the name carries no extension.
    return BuildFilename(programFolder, L"language/" + LanguageModuleName(nSprache));
}

std::shared_ptr<const IStringTable> LoadLanguageModuleFile(const CString& path)
{
    if (GetPathKind(path) != 1)
        return nullptr;
    std::ifstream file(NativePath(path), std::ios::binary);
    if (!file)
        return nullptr;
    std::ostringstream text;
    text << file.rdbuf();
    ParsedStringTable parsed = ParseStringTableText(text.str());
    // One bad line rejects the whole file, so a partly read table is never handed out.
    if (!parsed.badLines.empty() || parsed.entries.empty())
        return nullptr;
    return std::make_shared<CMapStringTable>(std::move(parsed.entries));
}
