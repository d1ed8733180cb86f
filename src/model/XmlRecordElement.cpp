/*
 * Builds the element a record saves itself into, passes the saving on to the records of a list,
 * and takes an id from an element into a new note. The type name is written only when the
 * element's name does not already say it, which matches the reader's fallback to the list's name.
 */
#include "model/XmlRecordElement.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "model/DataNote.h"
#include "model/TreeEntry.h"
#include "model/XmlText.h"

#include <tinyxml.h>

TiXmlElement* NewRecordXmlElement(const CString& elementName, const CString& recordTypeName)
{
    auto* pElement = new TiXmlElement(ToXmlText(elementName)); // the caller links it
    if (elementName != recordTypeName)
        pElement->SetAttribute("TypeOf", ToXmlText(recordTypeName));
    return pElement;
}

// The list must not be null; an empty one writes nothing.
void SaveXmlChildEntries(const CObArray* pList, TiXmlElement* pElement, const CString& listName)
{
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(i)))
            pEntry->SaveToXML(pElement, listName);
    }
}

void ReadXmlRecordId(const TiXmlElement* pElement, CTreeEntry& record)
{
    // A null element is treated like one without the attribute: the record keeps the note it has.
    const char* pId = pElement != nullptr ? pElement->Attribute("iID") : nullptr;
    if (pId == nullptr || *pId == '\0')
        return;
    auto* pNote = new CDataNote; // the record's
    pNote->SetId(StrToInt(FromXmlText(pId)));
    record.SetDataNote(pNote);
}
