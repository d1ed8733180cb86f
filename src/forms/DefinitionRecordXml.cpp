// The kit's XML form and the records it reads from pasted texts.

#include "forms/DefinitionRecord.h"

#include "forms/PastedRecordText.h"
#include "foundation/text/numbers/NumberTexts.h"
#include "model/TreeDocument.h"
#include "model/XmlChildReaders.h"
#include "model/XmlFields.h"
#include "model/XmlRecordElement.h"
#include "model/XmlText.h"
#include "project/DataObjectText.h"

#include <memory>
#include <string>
#include <tinyxml.h>

namespace
{
// Null when the attribute is missing.
const char* Attribute(const TiXmlElement* pElement, const CString& name)
{
    return pElement->Attribute(ToXmlText(name).c_str());
}

const TiXmlElement* FieldElement(const TiXmlElement* pElement, const CString& name)
{
    return pElement->FirstChildElement(ToXmlText(name).c_str());
}

// The defaults used here must match those in ReadField, which puts them back for fields the
// element lacks: a decimal equal to its default leaves no child element and reads back as that
// default.
void WriteField(CDefinitionRecord& record, const DefinitionField& field, TiXmlElement* pElement)
{
    switch (field.kind)
    {
    case DefinitionFieldKind::Text:
        XmlWriteText(pElement, field.xmlName, field.text(record), field.textDefault);
        break;
    case DefinitionFieldKind::Decimal:
    {
        // A NaN differs from every default and is written.
        const double value = field.decimal(record);
        if (value == field.decimalDefault)
            break;
        auto* pField = new TiXmlElement(ToXmlText(field.xmlName)); // owned by pElement
        pElement->LinkEndChild(pField);
        pField->LinkEndChild(new TiXmlText(ToXmlText(DoubleStr(value, 2, CString()))));
        break;
    }
    case DefinitionFieldKind::Int:
        XmlWriteInt(pElement, field.xmlName, field.number(record), field.intDefault);
        break;
    case DefinitionFieldKind::Flag:
        XmlWriteBool(pElement, field.xmlName, field.number(record), field.intDefault);
        break;
    }
}

// Decimals, numbers and flags are assigned even when the XML has nothing for them, so no earlier
// value of theirs survives loading.
void ReadField(CDefinitionRecord& record, const DefinitionField& field, const TiXmlElement* pElement)
{
    switch (field.kind)
    {
    case DefinitionFieldKind::Text:
        XmlReadString(pElement, field.xmlName, field.text(record), field.textDefault);
        break;
    case DefinitionFieldKind::Decimal:
    {
        const TiXmlElement* pField = FieldElement(pElement, field.xmlName);
        field.decimal(record) =
            pField != nullptr ? StrToDouble(FromXmlText(pField->GetText())) : field.decimalDefault;
        break;
    }
    case DefinitionFieldKind::Int:
    case DefinitionFieldKind::Flag:
    {
        // Only the attribute counts, never a child element of that name.
        const char* pValue = Attribute(pElement, field.xmlName);
        // Missing and empty count alike. For a flag with default 1 an empty attribute gives 1,
        // while "N", "y" or "1" gives 0, since only a capital "Y" is true.
        if (pValue == nullptr || *pValue == '\0')
            field.number(record) = field.intDefault;
        else if (field.kind == DefinitionFieldKind::Int)
            field.number(record) = StrToInt(FromXmlText(pValue));
        else
            field.number(record) = std::string(pValue) == "Y" ? 1 : 0;
        break;
    }
    }
}
} // namespace

int CDefinitionRecord::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    if (pParent == nullptr)
        return 0;
    auto* pElement = new TiXmlElement(ToXmlText(elementName)); // owned by pParent below
    // Linked before it is filled, so the parent already owns the element if a later step throws.
    pParent->LinkEndChild(pElement);
    pElement->SetAttribute("TypeOf", ToXmlText(GetTypeName()));
    for (const DefinitionField& field : GetClassTable().fields)
        WriteField(*this, field, pElement);
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    // Table and record are walked in step by index, up to the shorter of the two; a null list
    // leaves nothing in the XML.
    for (size_t list = 0; list < lists.size() && list < m_ChildLists.size(); ++list)
        if (m_ChildLists[list] != nullptr)
            SaveXmlChildEntries(m_ChildLists[list], pElement, lists[list].xmlName);
    return 1;
}

int CDefinitionRecord::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (pElement == nullptr)
        return 0;
    ReadXmlRecordId(pElement, *this);
    // Nothing here puts the record into a list of the parent; a paste does that afterwards in
    // LinkPasted.
    SetParent(pParent);
    for (const DefinitionField& field : GetClassTable().fields)
        ReadField(*this, field, pElement);
    // A record just made by CreateFromXmlText may have no document link of its own yet; its
    // children are then read with the document found through the parent.
    CTreeDocument* pDocument = GetDocumentLink() != nullptr ? GetDocumentLink() : FindTreeDocument(pParent);
    const std::vector<DefinitionChildList>& lists = GetClassTable().childLists;
    for (size_t list = 0; list < lists.size() && list < m_ChildLists.size(); ++list)
        ReadXmlChildEntryList(pElement, lists[list].xmlName, m_ChildLists[list], pDocument, this);
    return 1;
}

// Returns a loaded record that the caller owns and no list holds yet, or null when the text yields
// no element of this kind or the class makes no tree entry.
CTreeEntry* CDefinitionRecord::CreateFromXmlText(const DefinitionKind& kind, const CString& text,
                                                 CTreeEntry* pParent)
{
    // The parsed element belongs to this document, so the document must stay alive until
    // LoadFromXML has read it.
    TiXmlDocument document;
    TiXmlElement* pElement = ParsePastedRecordElement(document, text, kind.pConstants->typeName);
    if (pElement == nullptr)
        return nullptr;
    // Held as a CObject first, so that an object that is no CTreeEntry is deleted on the early
    // return.
    std::unique_ptr<CObject> pObject(kind.pClass->CreateObject());
    auto* pRecord = DYNAMIC_DOWNCAST(CTreeEntry, pObject.get());
    if (pRecord == nullptr)
        return nullptr;
    pObject.release(); // the caller's
    pRecord->LoadFromXML(pElement, pParent);
    return pRecord;
}

// The same path serves the clipboard, a drop and the probe in CanPaste; they differ in the data
// object and in the parent, which is null for the probe.
CTreeEntry* CDefinitionRecord::PasteFromClipboardText(const DefinitionKind& kind, COleDataObject* pDataObject,
                                                      CTreeEntry* pParent)
{
    CString text;
    if (!ReadDataObjectText(pDataObject, *kind.pConstants->pClipboardFormat, text))
        return nullptr;
    return CreateFromXmlText(kind, text, pParent);
}
