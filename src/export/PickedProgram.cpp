/*
 * Stores a picked path bare without a blank, quoted with one, refused when it also holds a quote.
 */
#include "export/PickedProgram.h"

bool ProgramCommandForPath(const CString& path, CString& commandLine)
{
    if (path.Find(L' ') < 0)
    {
        commandLine = path;
        return true;
    }
    if (path.Find(L'"') >= 0)
        return false;
    commandLine = L"\"" + path + L"\"";
    return true;
}
