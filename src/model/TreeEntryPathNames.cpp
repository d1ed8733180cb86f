// The structure path of a record: from the root down, each record's id and the type
// name of the child array that holds the next one.

#include "model/TreeEntry.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"

int CTreeEntry::GetPathNames(CStringArray& names)
{
    if (m_Parent != nullptr)
        m_Parent->GetPathNames(names);
    else
        names.RemoveAll();
    if (m_Parent != nullptr && m_ParentObArray != nullptr)
        names.Add(m_Parent->GetChildArrayTypeName(m_ParentObArray));
    CheckDataNote();
    if (m_DataNote == nullptr)
        return 0;
    names.Add(IntToStr(m_DataNote->GetId()));
    return 1;
}
