#pragma once
// Walks over projects that the folders and documents answer: the writing of every
// changed folder's info file after a save, with the files that failed, and the up-walk that asks whether a record
// lies inside a folder (an archive counts as one).

#include "model/VisitorTypes.h"
#include "platform/CString.h"

#include <vector>

// An info file that could not be written, with the system's reason.
struct InfoFileFailure
{
    CString path;
    CString reason;
};

class CspWriteInf : public CSpider
{
    DECLARE_VISITOR_TYPE()
    // What the walk did: the info files of the changed folders that were written, and
    // those that failed.
    std::vector<CString> Written;
    std::vector<InfoFileFailure> Failed;
};

// One text that names each failed info file with its reason; what follows says what
// becomes of the unsaved changes.
CString InfoFileFailuresText(const std::vector<InfoFileFailure>& failures, const CString& consequence);

class CttIstInnerhalbOrdner : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual int GetResult();
    virtual void SetResult(int result);

private:
    int m_Result = 0;
};
