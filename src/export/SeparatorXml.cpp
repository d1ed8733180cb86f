/*
 * Wraps the record's own XML save and load so that a default, an empty and any other separator
 * stay apart. Saving blanks the member for a moment when it holds the default, and adds an element
 * by hand when the word is empty. Loading fills in the default only where the element is missing.
 */
#include "export/SeparatorXml.h"

#include "forms/DefinitionRecord.h"
#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/stringtables/StringTable.h"

#include <tinyxml.h>

namespace
{
constexpr UINT SemikolonText = 10092;
const char SeparatorElement[] = "Trennzeichen";
const char FileNameElement[] = "Dateiname";
} // namespace

int SaveXmlWithSeparator(CDefinitionRecord& record, CString& separator, TiXmlElement* pParent,
                         const CString& elementName)
{
    // A copy, because the member behind the reference is emptied during the save and put back from
    // here.
    const CString word = separator;
    const bool isDefault = word == LoadResString(SemikolonText);
    // The kit leaves an empty text out, which would read back as the default.
    const CScopeGuard hideDefault(
        [&separator, isDefault]
        {
            if (isDefault)
                separator.Empty();
        },
        [&separator, word] { separator = word; });
    // The qualified name bypasses virtual dispatch, so an override of SaveToXML can call this
    // function without calling itself again.
    if (!record.CDefinitionRecord::SaveToXML(pParent, elementName))
        return 0;
    if (isDefault || !word.IsEmpty())
        return 1;
    // Relies on the save having appended the record's element as the last child of pParent.
    TiXmlElement* pElement = pParent->LastChild()->ToElement();
    TiXmlElement empty(SeparatorElement);
    if (TiXmlElement* pFileName = pElement->FirstChildElement(FileNameElement))
        pElement->InsertAfterChild(pFileName, empty);
    else if (pElement->FirstChild() != nullptr)
        pElement->InsertBeforeChild(pElement->FirstChild(), empty);
    else
        pElement->InsertEndChild(empty);
    return 1;
}

int LoadXmlWithSeparator(CDefinitionRecord& record, CString& separator, TiXmlElement* pElement,
                         CTreeEntry* pParent)
{
    if (!record.CDefinitionRecord::LoadFromXML(pElement, pParent))
        return 0;
    // Tests for the element, not its text, so an empty element keeps the empty word.
    if (pElement->FirstChildElement(SeparatorElement) == nullptr)
        separator = LoadResString(SemikolonText);
    return 1;
}
