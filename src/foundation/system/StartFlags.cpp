/*
 * Turns the NOUPDATE command-line parameter into a global flag, which stays FALSE until
 * InitStartFlags has found it.
 */
#include "foundation/system/StartFlags.h"

#include "foundation/text/CommandLine.h"

BOOL NoUpdateMode = FALSE;

void InitStartFlags()
{
    if (HasParam(L"NOUPDATE"))
        NoUpdateMode = TRUE;
}
