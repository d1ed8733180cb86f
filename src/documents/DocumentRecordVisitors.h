#pragma once
// Down-walks that the keyword index and the calendar send over the project and that
// documents (and, for the calendar, follow-ups) answer.

#include "model/VisitorTypes.h"
#include "platform/Arrays.h"
#include "platform/Maps.h"

class CTreeEntry;

// One keyword's documents in walk order; a document naming the keyword twice is in it
// twice. The entry does not own the documents; the map's owner deletes the entries.
class CKeywort_Eintrag
{
public:
    virtual ~CKeywort_Eintrag() = default;

    CArray<CTreeEntry*, CTreeEntry*> Documents;
};

// Keyed by the keyword exactly as written: case and blanks count.
using CKeywordMap = CMap<CString, LPCWSTR, CKeywort_Eintrag*, CKeywort_Eintrag*>;

// Every document adds itself to the map under each of its keywords.
class CspUpdateIndex : public CSpider
{
    DECLARE_VISITOR_TYPE()
    virtual CKeywordMap* GetKeywordMap();
    virtual void SetKeywordMap(CKeywordMap* pMap);

private:
    CKeywordMap* m_pKeywordMap = nullptr;
};

// The calendar's walk: documents and follow-ups hand their dates to AddCalendarEntry.
class CTerminSpider : public CSpider
{
    DECLARE_VISITOR_TYPE()
};
