/*
 * Looks for the default bar file in the program's folder, or in a folder set in its place, and
 * parses the first usable candidate.
 */
#include "look/DefaultToolbarFile.h"

#include "foundation/system/processes/Exec.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarFile.h"

namespace
{
CString& FolderInPlaceOfProgram()
{
    static CString folder;
    return folder;
}
} // namespace

void SetDefaultToolbarFileFolder(const CString& folder)
{
    FolderInPlaceOfProgram() = folder;
}

bool LoadDefaultToolbarFile(std::vector<ToolbarConfig>& configs, int& nIconSize)
{
    const CString folder = FolderInPlaceOfProgram().IsEmpty() ? GetProgramFolder() : FolderInPlaceOfProgram();
    if (folder.IsEmpty())
        return false;
    // The names are appended directly, so the folder must end in a separator. A file that reads
    // but does not parse counts as missing, and the next one is tried.
    for (LPCWSTR candidate : {L"default.orvabar", L"../../default.orvabar"})
    {
        CString text;
        if (ReadToolbarFileText(folder + candidate, text) &&
            ParseToolbarFile(text, IsToolbarCommand, configs, nIconSize))
            return true;
    }
    return false;
}
