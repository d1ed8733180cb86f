#include "foundation/system/StartFlags.h"

#include "foundation/system/Log.h"
#include "foundation/text/CommandLine.h"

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
