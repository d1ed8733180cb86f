/*
 * Registers the line element with the archive and the object factory and lists its fields for the
 * record kit.
 */
#include "forms/Formular_Linie.h"

#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFormular_Linie, CFormElement, 1)

namespace
{
const TreeObjectTypeRegistration<CFormular_Linie> registration(L"Formular_Linie");
} // namespace

CFormular_Linie::CFormular_Linie() = default;

const DefinitionClassTable& CFormular_Linie::GetClassTable() const
{
    // Unlisted keeps "Strichstärke" out of GetFieldNames and so out of AnswerXmlExport, while
    // SaveToXML and LoadFromXML go through the whole table.
    static const DefinitionClassTable table = FormElementClassTable(
        L"Formular_Linie",
        {TextField(L"Bezeichnung", &CFormular_Linie::m_Bezeichnung).WithKeyName(),
         DecimalField(L"x", &CFormular_Linie::m_x, 0.0), DecimalField(L"y", &CFormular_Linie::m_y, 0.0),
         DecimalField(L"x2", &CFormular_Linie::m_x2, 0.0), DecimalField(L"y2", &CFormular_Linie::m_y2, 0.0),
         IntField(L"Strichstärke", &CFormular_Linie::m_Strichstaerke, 0).Unlisted(),
         FlagField(L"Rechteck", &CFormular_Linie::m_Rechteck, 0).Since(2).NoPlaceholder()});
    return table;
}
