// The export definition's XML: the separator is written only when it differs from the
// current text of string 10092, which a missing element reads back as.

#include "export/Export.h"

#include "foundation/system/jobs/ScopeGuard.h"
#include "foundation/text/stringtables/StringTable.h"

#include <tinyxml.h>

namespace
{
constexpr UINT SemikolonText = 10092;
const char SeparatorElement[] = "Trennzeichen";
const char FileNameElement[] = "Dateiname";
} // namespace

int CExport::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    const CString separator = m_Trennzeichen;
    const bool isDefault = separator == LoadResString(SemikolonText);
    // The kit leaves an empty text out, which would read back as the default.
    const CScopeGuard hideDefault([this, isDefault] { if (isDefault) m_Trennzeichen.Empty(); },
                                  [this, separator] { m_Trennzeichen = separator; });
    if (!CDefinitionRecord::SaveToXML(pParent, elementName))
        return 0;
    if (isDefault || !separator.IsEmpty())
        return 1;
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

int CExport::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    if (!CDefinitionRecord::LoadFromXML(pElement, pParent))
        return 0;
    if (pElement->FirstChildElement(SeparatorElement) == nullptr)
        m_Trennzeichen = LoadResString(SemikolonText);
    return 1;
}
