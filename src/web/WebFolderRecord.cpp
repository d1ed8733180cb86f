/*
 * Stores a name and child lists, moving to a later layout when the current one would drop
 * children. Serialize chooses the layout, and SerializeChildLists leaves the lists out of layouts
 * that have no room for them.
 */
#include "web/WebFolderRecord.h"

#include "platform/Archive.h"

IMPLEMENT_DYNAMIC(CWebFolderRecord, CWebRecord)

CWebFolderRecord::CWebFolderRecord(int firstLayoutWithLists)
    : CWebRecord(firstLayoutWithLists), m_FirstLayoutWithLists(firstLayoutWithLists)
{
}

CString CWebFolderRecord::GetName()
{
    return m_Name;
}

void CWebFolderRecord::SetName(const CString& name)
{
    m_Name = name;
}

// A server in layout 1 with one users folder is stored in layout 2, since 1 < 2. Where the first
// layout with lists is 1, the test 1 < 1 fails and the layout stays.
void CWebFolderRecord::Serialize(CArchive& ar)
{
    const auto hasChild = [this]
    {
        for (size_t list = 0; list < GetClassTable().childLists.size(); ++list)
            if (ListHasRecords(static_cast<int>(list)))
                return true;
        return false;
    };
    // A layout without room for the lists would lose the children at the next open; a
    // clone archive carries none, so it keeps the layout.
    if (ar.IsStoring() && GetStoreVersion() < m_FirstLayoutWithLists && ar.m_strFileName != L"." &&
        hasChild())
        StoreInLayout(ar, m_FirstLayoutWithLists);
    else
        CWebRecord::Serialize(ar);
}

void CWebFolderRecord::SerializeChildLists(CArchive& ar, int version, int withChildren)
{
    // The same test serves storing and loading, which keeps both in step with the archive's bytes.
    if (version >= m_FirstLayoutWithLists)
        CWebRecord::SerializeChildLists(ar, version, withChildren);
}

DefinitionField CWebFolderRecord::NameField()
{
    return TextField(L"Name", &CWebFolderRecord::m_Name);
}

BOOL CWebFolderRecord::ListHasRecords(int list) const
{
    const CObArray* pList = GetChildList(list);
    return pList != nullptr && pList->GetSize() > 0;
}
