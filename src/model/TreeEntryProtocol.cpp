// The base answers of the record protocol: what a record does that its class does
// not answer itself.

#include "model/NamedObjects.h"
#include "model/TreeEntry.h"

namespace
{
// What a record without a table of its own answers from.
const CMapStringToOb& NoNamedObjects()
{
    // Built on the first call and then shared by the records that have no table; being const, it
    // cannot be filled through this reference.
    static const CMapStringToOb none;
    return none;
}
} // namespace

// The table comes into being on the first call. The other named-object methods test the pointer
// themselves instead of calling this one, so that a mere lookup or removal does not give the
// record a table.
CMapStringToOb& CTreeEntry::NamedObjects()
{
    if (!m_pNamedObjects)
        m_pNamedObjects = std::make_unique<CMapStringToOb>();
    return *m_pNamedObjects;
}

// A record without a table still goes through LookupNamedObject, on the shared empty map, so the
// answer for an unknown number is decided in one place.
CObject* CTreeEntry::GetNamedObject(int number)
{
    return LookupNamedObject(m_pNamedObjects ? *m_pNamedObjects : NoNamedObjects(), number);
}

int CTreeEntry::RemoveNamedObject(const CString& name, int bDelete)
{
    // Without a table there is nothing to remove: the answer is 0 and bDelete has no effect.
    return m_pNamedObjects ? RemoveNamedObjectFrom(*m_pNamedObjects, name, bDelete) : 0;
}

int CTreeEntry::RemoveNamedObjectEntry(CObject* pObject)
{
    return m_pNamedObjects ? RemoveNullNamedObjectEntry(*m_pNamedObjects, pObject) : 0;
}

void CTreeEntry::GetObjectNames(CStringArray& names)
{
    AppendObjectNames(m_pNamedObjects ? *m_pNamedObjects : NoNamedObjects(), names);
}

void CTreeEntry::ForEachNamedObject(const std::function<void(CObject*, const CString&)>& function)
{
    ForEachNamedObjectIn(m_pNamedObjects ? *m_pNamedObjects : NoNamedObjects(), function);
}

CString CTreeEntry::GetIconFile()
{
    return L"default.jpg";
}

CString CTreeEntry::GetName()
{
    // Falls back on GetDisplayName, as GetQualifiedName and GetReferenceName do, so with the base
    // answers a record goes by "***" under each of them.
    return GetDisplayName();
}

CTreeEntry* CTreeEntry::AddCopyOf(CObject* /*pSource*/)
{
    return nullptr;
}

CTreeEntry* CTreeEntry::GetVisiblePredecessor(CObject* /*pChild*/)
{
    return nullptr;
}

CObArray* CTreeEntry::GetChildArrayByTypeName(const CString& /*typeName*/)
{
    // Null tells AcceptPath that this record has no child array of that type; the walk along the
    // path ends here with 0.
    return nullptr;
}

CString CTreeEntry::GetChildArrayTypeName(CObArray* /*pArray*/)
{
    return CString();
}

CMenu* CTreeEntry::GetContextMenu()
{
    return nullptr;
}

int CTreeEntry::GetMarked()
{
    return m_Marked;
}

void CTreeEntry::SetMarked(int marked)
{
    m_Marked = marked;
}

void CTreeEntry::OnRemoved() {}

void CTreeEntry::OnAttached() {}

int CTreeEntry::OnCommand(UINT /*commandId*/)
{
    return 0;
}

void CTreeEntry::OnCopyCreated() {}

void CTreeEntry::ToggleMark()
{
    m_Marked = 1;
}

int CTreeEntry::PasteFromDataObject(COleDataObject* /*pDataObject*/, int /*dropEffect*/,
                                    CTreeDocument* /*pDocument*/)
{
    return 0;
}

void CTreeEntry::Paste() {}

void CTreeEntry::Copy() {}

void CTreeEntry::OnInserted() {}

void CTreeEntry::OnCreated() {}

int CTreeEntry::OnUpdateCommand(UINT /*commandId*/, CCmdUI* /*pCmdUI*/)
{
    // 0 leaves pCmdUI untouched, just as OnCommand answers 0 without acting on the command.
    return 0;
}

void CTreeEntry::Synchronize() {}

void CTreeEntry::OnCountSubtree() {}

int CTreeEntry::IsNew()
{
    return m_New;
}

void CTreeEntry::SetNew(int isNew)
{
    m_New = isNew;
}

CTreeEntry* CTreeEntry::GetParent()
{
    return m_Parent;
}

void CTreeEntry::SetParent(CTreeEntry* pParent)
{
    // Stores the link only. The record is not put into a child array here, and m_ParentObArray has
    // to be set by its own call.
    m_Parent = pParent;
}

CObArray* CTreeEntry::GetParentArray()
{
    return m_ParentObArray;
}

void CTreeEntry::SetParentArray(CObArray* pArray)
{
    m_ParentObArray = pArray;
}

int CTreeEntry::GetSpare()
{
    return m_Spare;
}

void CTreeEntry::SetSpare(int value)
{
    m_Spare = value;
}

int CTreeEntry::CanContain(CObject* /*pObject*/)
{
    // Refuses whatever is offered, as CanPaste does: a record class has to allow children
    // explicitly.
    return 0;
}

CString CTreeEntry::GetDisplayName()
{
    return L"***";
}

CString CTreeEntry::GetQualifiedName()
{
    return GetDisplayName();
}

CString CTreeEntry::GetHelpPage()
{
    return CString();
}

int CTreeEntry::GetImageIndex()
{
    // InsertThisIntoTree passes this index twice, for the normal and the selected image of the
    // item.
    return 0;
}

CString CTreeEntry::GetReferenceText()
{
    // Goes through GetReferenceName, which in turn asks GetDisplayName, so the text follows the
    // display name unless one of the steps is answered differently.
    return GetReferenceName();
}

COLORREF CTreeEntry::GetColour()
{
    // White: all three colour bytes are 255, so the byte order of COLORREF makes no difference
    // here.
    return 0xFFFFFF;
}

CString CTreeEntry::GetReferenceName()
{
    return GetDisplayName();
}

void CTreeEntry::OnBeforeTreeInsert(ITreeControl* /*pTree*/, HTREEITEM /*hItem*/, int /*expand*/) {}

void CTreeEntry::OnCloneLoading() {}

CString CTreeEntry::GetTypeNameCopy()
{
    return GetTypeName();
}


int CTreeEntry::GetNotify()
{
    return m_Notify;
}

void CTreeEntry::SetNotify(int notify)
{
    m_Notify = notify;
}

CString CTreeEntry::GetFieldText(const CString& /*fieldName*/)
{
    // An empty text means that this record does not know the field; AcceptToTop then goes on to
    // the parent.
    return CString();
}

void CTreeEntry::ReplacePlaceholders(CString& /*text*/) {}

int CTreeEntry::SetFieldText(const CString& /*fieldName*/, const CString& /*value*/)
{
    return 0;
}

int CTreeEntry::CanDelete()
{
    return 1;
}

int CTreeEntry::CanDrag()
{
    // Unlike the fixed answers of CanDelete and IsVisible, this one is obtained by a call at the
    // moment of asking.
    return WaitUntilIdle();
}

int CTreeEntry::IsVisible()
{
    // Visible by default, so the record gets a tree item from InsertItemsOfArray and counts as a
    // predecessor in FindVisiblePredecessor.
    return 1;
}

UINT CTreeEntry::GetClipboardFormat()
{
    return 0;
}

int CTreeEntry::LoadFromXML(TiXmlElement* /*pElement*/, CTreeEntry* /*pParent*/)
{
    // Reports 1 although nothing is read, and SaveToXML does the same without writing: a record
    // with no data of its own is no failure.
    return 1;
}

int CTreeEntry::CanPaste(COleDataObject* /*pDataObject*/, int /*keyState*/)
{
    return 0;
}

int CTreeEntry::SaveToXML(TiXmlElement* /*pElement*/, const CString& /*typeName*/)
{
    return 1;
}

CString CTreeEntry::GetTypeName()
{
    return CString();
}

int CTreeEntry::GetEditing()
{
    return m_Editing;
}

void CTreeEntry::SetEditing(int editing)
{
    m_Editing = editing;
}

CRuntimeClass* CTreeEntry::GetFormViewClass()
{
    return nullptr;
}

void CTreeEntry::OnPrepareMove() {}
