/*
 * Turns command-line options into global switches, setting LogEnabled before the first WriteLog,
 * which would otherwise drop its line.
 */
#include "foundation/system/program/StartFlags.h"

#include "foundation/system/program/Log.h"
#include "foundation/text/program/CommandLine.h"

BOOL NoUpdateMode = FALSE;

void InitStartFlags()
{
    if (HasParam(L"NOUPDATE"))
        NoUpdateMode = TRUE;
    if (HasParam(L"LOG"))
    {
        LogEnabled = TRUE;
        DeleteProgramLogFile();
    }
    WriteLog(L"Start program");
}
