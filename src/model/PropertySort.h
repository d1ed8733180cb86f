#pragma once
// The list in which a record keeps one of its child lists, with the property it is
// sorted by. Only the list is archived, in the framework's object-array form.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CPropertySort : public CObArray
{
    DECLARE_SERIAL(CPropertySort)
public:
    CPropertySort() = default;

    virtual CString GetSortPropertyName() const;
    virtual void SetSortPropertyName(const CString& name);
    virtual int GetSortSetting() const;
    virtual void SetSortSetting(int setting);

    // The name becomes empty and the setting 0; the list stays.
    virtual void Reset();
    // A copy of the list through a clone archive: its elements are copies too, without
    // their children, and belong to the caller.
    virtual CPropertySort* Clone() const;

    // The array a record writes in place of this list when the list goes as a plain
    // object array. It lives as long as the list, so that no later array of the same
    // archive can take its address and be written as a reference to it.
    CObArray& ArchiveCopy() { return m_ArchiveCopy; }

private:
    CString m_SortPropertyName;
    int m_SortSetting = 0;
    CObArray m_ArchiveCopy;
};
