#pragma once
// Walks over projects that the folders and documents answer: the writing of every
// changed folder's info file after a save, and the up-walk that asks whether a record
// lies inside a folder (an archive counts as one).

#include "model/VisitorTypes.h"

class CspWriteInf : public CSpider
{
    DECLARE_VISITOR_TYPE()
};

class CttIstInnerhalbOrdner : public CToTop
{
    DECLARE_VISITOR_TYPE()
    virtual int GetResult();
    virtual void SetResult(int result);

private:
    int m_Result = 0;
};
