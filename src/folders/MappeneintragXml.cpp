// The binder entry's XML element and its clipboard form, the twins of the binder's.

#include "folders/Mappeneintrag.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/RecordViewHints.h"
#include "model/TreeDocument.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "platform/Exceptions.h"
#include "platform/OleDataObject.h"
#include "project/DataObjectText.h"
#include "project/RecordXmlText.h"
#include "shell/RecordClipboardFormats.h"

#include <memory>
#include <tinyxml.h>

int CMappeneintrag::SaveToXML(TiXmlElement* pElement, const CString& typeName)
{
    if (pElement == nullptr)
        return 0;
    TiXmlElement* pOwn = NewRecordXmlElement(typeName, GetTypeName()); // owned by pElement below
    XmlWriteText(pOwn, L"Bezeichnung", m_Bezeichnung, CString());
    XmlWriteText(pOwn, L"Kommentar", m_Kommentar, CString());
    XmlWriteText(pOwn, L"Dateiname", m_Dateiname, CString());
    pElement->LinkEndChild(pOwn);
    return 1;
}

int CMappeneintrag::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    SetParent(pParent);
    XmlReadString(pElement, L"Bezeichnung", m_Bezeichnung, CString());
    XmlReadString(pElement, L"Kommentar", m_Kommentar, CString());
    XmlReadString(pElement, L"Dateiname", m_Dateiname, CString());
    return 1;
}

CMappeneintrag* PasteMappeneintrag(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    return ReadMappeneintragFromDataObject(pDataObject, pParent);
}

CMappeneintrag* ReadMappeneintragFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, static_cast<CLIPFORMAT>(g_cfMappeneintrag), text))
        return nullptr;
    return ParseMappeneintragXml(text, "Mappeneintrag", pParent);
}

CMappeneintrag* ParseMappeneintragXml(const CString& text, const char* elementName, CTreeEntry* pParent)
{
    return ReadRecordFromXmlText<CMappeneintrag>(text, elementName, pParent);
}

int PasteMappeneintragAfter(COleDataObject* pDataObject, CMappeneintrag* pEntry)
{
    if (!IsValidPtr(pEntry))
        return 0;
    CTreeEntry* pParent = pEntry->GetParent();
    std::unique_ptr<CMappeneintrag> pRead(PasteMappeneintrag(pDataObject, pParent));
    if (!pRead)
        return 0;
    CObArray* pList = pEntry->GetParentArray();
    if (pList == nullptr || pParent == nullptr)
        return 1;
    // Position answers -1 for an entry that is not in the list: the new one goes first.
    const int position = pEntry->Position();
    CMappeneintrag* pNew = pRead.release(); // the parent's list's from here on
    pNew->SetDocument(FindTreeDocument(pParent));
    CTreeEntry::InsertAsChildAt(pNew, pList, pParent, 1, position + 1);
    MarkInViews(pNew, 1);
    return 1;
}

BOOL CanPasteMappeneintrag(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pEntry,
                           CTreeEntry* pParent, int& answer)
{
    if (pDocument == nullptr)
    {
        answer = 0;
        return TRUE;
    }
    RefreshAllTreeViews(pDocument);
    const auto format = static_cast<CLIPFORMAT>(g_cfMappeneintrag);
    if (format == 0 || pDataObject == nullptr || (IsValidPtr(pParent) && !pParent->IsEditable()) ||
        (pEntry != nullptr && !pEntry->IsEditable()) || !pDataObject->IsDataAvailable(format))
        return FALSE;
    CWaitCursor wait;
    try
    {
        std::unique_ptr<CMappeneintrag> pProbe(PasteMappeneintrag(pDataObject, pParent));
        answer = pProbe ? 1 : 0;
    }
    catch (CException* e)
    {
        e->Delete();
        answer = 0;
    }
    return TRUE;
}
