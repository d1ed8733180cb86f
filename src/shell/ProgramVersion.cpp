/*
 * Builds the version and build texts. The compiler's date and time are those of compiling this
 * source, so a build that reuses its object file keeps the earlier ones.
 */
#include "shell/ProgramVersion.h"

#include "foundation/system/dates/DateTexts.h"
#include "foundation/text/numbers/NumberTexts.h"

CString BuildVersionText()
{
    return L"Vers. " + IntStr(ProgramVersionMajor, 0) + L"." + IntStr(ProgramVersionMinor, 0) + L"." +
           IntStr(ProgramVersionPatch, 0);
}

CString BuildBuildDateText()
{
    return BuildBuildDateText(CString(__DATE__), CString(__TIME__));
}

CString BuildBuildDateText(const CString& compilerDate, const CString& compilerTime)
{
    return CompileDateToDateText(compilerDate) + L" " + compilerTime;
}
