/*
 * Carries the up-walk's answer back to its caller and builds the message that lists the info files
 * that failed.
 */
#include "project/ProjectVisitors.h"

int CttIstInnerhalbOrdner::GetResult()
{
    return m_Result;
}

void CttIstInnerhalbOrdner::SetResult(int result)
{
    m_Result = result;
}

CString InfoFileFailuresText(const std::vector<InfoFileFailure>& failures, const CString& consequence)
{
    // Only exactly one failure gets the singular heading; an empty list would get the plural one.
    CString text = failures.size() == 1 ? CString(L"Die Info-Datei konnte nicht geschrieben werden:\n")
                                        : CString(L"Diese Info-Dateien konnten nicht geschrieben werden:\n");
    for (const InfoFileFailure& failure : failures)
        text += L"\n" + failure.path + L"\n    " + failure.reason;
    return text + L"\n\n" + consequence;
}
