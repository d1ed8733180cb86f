// The binder's XML element and its clipboard form.

#include "folders/Mappe.h"

#include "folders/Mappeneintrag.h"
#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <memory>
#include <tinyxml.h>

int CMappe::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"Kommentar", m_Kommentar, CString());
    SaveXmlChildEntries(m_pEintraege, pOwn, L"Mappeneintrag");
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CMappe::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"Kommentar", m_Kommentar, CString());
    ReadXmlChildEntries(pElement, L"Mappeneintrag", m_pEintraege, FindTreeDocument(this), this);
    for (INT_PTR i = 0; i < m_pEintraege->GetSize(); ++i)
        if (auto* pEntry = DYNAMIC_DOWNCAST(CMappeneintrag, m_pEintraege->GetAt(i)))
            pEntry->AfterRead();
    return 1;
}

CMappe* PasteMappe(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return ReadMappeFromDataObject(pDataObject, pParent);
}

CMappe* ReadMappeFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfMappe), text))
        return nullptr;
    return ParseMappeXml(text, "Mappe", pParent);
}

CMappe* ParseMappeXml(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    return ReadRecordFromXmlText<CMappe>(text, elementName, pParent);
}

int PasteMappeAfter(COleDataObject* pDataObject, CMappe* pMappe)
{
    if (!IsValidPtr(pMappe))
        return 0;
    CTreeEntry* pParent = pMappe->GetParent();
    std::unique_ptr<CMappe> pRead(PasteMappe(pDataObject, pParent));
    if (!pRead)
        return 0;
    CObArray* pList = pMappe->GetParentArray();
    if (pList == nullptr || pParent == nullptr)
        return 1;
    // Position answers -1 for a binder that is not in the list: the new one goes first.
    const int position = pMappe->Position();
    CMappe* pNew = pRead.release(); // the parent's list's from here on
    pNew->SetDocument(FindTreeDocument(pParent));
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
    MarkInViews(pNew, 1);
    return 1;
}

BOOL CanPasteMappe(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pTarget,
                   CTreeEntry* pParent, int& answer)
{
    if (pDocument == nullptr)
    {
        answer = 0;
        return TRUE;
    }
    RefreshAllTreeViews(pDocument);
    const auto format = static_cast<CLIPFORMAT>(g_cfMappe);
    if (format == 0 || pDataObject == nullptr || (IsValidPtr(pParent) && !pParent->IsEditable()) ||
        (pTarget != nullptr && !pTarget->IsEditable()) || !pDataObject->IsDataAvailable(format))
        return FALSE;
    CWaitCursor wait;
    try
    {
        std::unique_ptr<CMappe> pProbe(PasteMappe(pDataObject, pParent));
        answer = pProbe ? 1 : 0;
    }
    catch (CException* e)
    {
        e->Delete();
        answer = 0;
    }
    return TRUE;
}
