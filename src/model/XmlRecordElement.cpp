#include "model/XmlRecordElement.h"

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

void SaveXmlChildEntries(const CObArray* pList, TiXmlElement* pElement, const CString& listName)
{
    for (INT_PTR i = 0; i < pList->GetSize(); ++i)
    {
        if (auto* pEntry = DYNAMIC_DOWNCAST(CTreeEntry, pList->GetAt(i)))
            pEntry->SaveToXML(pElement, listName);
    }
}
