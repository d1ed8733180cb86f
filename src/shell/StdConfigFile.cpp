/*
 * Looks for the standard settings file from the program's folder upwards and takes the nearest
 * one.
 */
#include "shell/SettingsStore.h"

#include "foundation/system/processes/Exec.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathQueries.h"

namespace
{
constexpr int PathKindFile = 1;
}

CString FindStdConfigFile()
{
    const CString programFolder = GetProgramFolder();
    // Without a program folder every candidate would lie in the working directory.
    if (programFolder.IsEmpty())
        return CString();
    // For a program in C:\A\B\C the candidates lie in C:\A\B\C, C:\A\B, C:\A and C:\, tried in
    // this order.
    for (const wchar_t* candidate :
         {L"std_config.json", L"../std_config.json", L"../../std_config.json", L"../../../std_config.json"})
    {
        const CString path = BuildFilename(programFolder, candidate);
        if (GetPathKind(path) == PathKindFile)
            return path;
    }
    return BuildFilename(programFolder, L"std_config.json");
}
