#include "web/WebFolderRecord.h"

IMPLEMENT_DYNAMIC(CWebFolderRecord, CWebRecord)

CString CWebFolderRecord::GetName()
{
    return m_Name;
}

void CWebFolderRecord::SetName(const CString& name)
{
    m_Name = name;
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
