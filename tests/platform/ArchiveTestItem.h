#pragma once
// An object the archive tests write and read: one number, and a count of the items
// alive, so that a leak or a second delete shows without a sanitizer.

#include "platform/Archive.h"
#include "platform/Object.h"

class CArchiveTestItem : public CObject
{
    DECLARE_SERIAL(CArchiveTestItem)
public:
    CArchiveTestItem() { ++s_live; }
    explicit CArchiveTestItem(LONG value) : CArchiveTestItem() { m_value = value; }
    ~CArchiveTestItem() override { --s_live; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_value;
        else
            ar >> m_value;
    }
    LONG m_value = 0;
    static int s_live;
};
