// The export definition's XML: the separator as every definition with a separator word
// writes it (SeparatorXml.h).

#include "export/Export.h"

#include "export/SeparatorXml.h"

int CExport::SaveToXML(TiXmlElement* pParent, const CString& elementName)
{
    return SaveXmlWithSeparator(*this, m_Trennzeichen, pParent, elementName);
}

int CExport::LoadFromXML(TiXmlElement* pElement, CTreeEntry* pParent)
{
    return LoadXmlWithSeparator(*this, m_Trennzeichen, pElement, pParent);
}
