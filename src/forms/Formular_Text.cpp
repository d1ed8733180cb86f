/*
 * Makes the text element known to the archive and, by its type name, to the object factory, and
 * supplies the field table through which the kit reads and writes it.
 */
#include "forms/Formular_Text.h"

#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFormular_Text, CFormElement, 1)

namespace
{
const TreeObjectTypeRegistration<CFormular_Text> registration(L"Formular_Text");
} // namespace

CFormular_Text::CFormular_Text() = default;

const DefinitionClassTable& CFormular_Text::GetClassTable() const
{
    // The order here is also the order in which SaveToXML goes through the fields; on loading,
    // "fett" and "kursiv" become 1 only from an attribute that holds "Y".
    static const DefinitionClassTable table = FormElementClassTable(
        L"Formular_Text",
        {TextField(L"Bezeichnung", &CFormular_Text::m_Bezeichnung).WithKeyName(),
         TextField(L"Text", &CFormular_Text::m_Text).WithKeyName(),
         DecimalField(L"x", &CFormular_Text::m_x, 0.0), DecimalField(L"y", &CFormular_Text::m_y, 0.0),
         TextField(L"Schriftname", &CFormular_Text::m_Schriftname).WithKeyName(),
         IntField(L"Schriftgröße", &CFormular_Text::m_Schriftgroesse, 0).Unlisted(),
         IntField(L"Ausrichtung", &CFormular_Text::m_Ausrichtung, Linksbuendig).Unlisted().Since(2),
         FlagField(L"fett", &CFormular_Text::m_fett, 0).NoPlaceholder(),
         FlagField(L"kursiv", &CFormular_Text::m_kursiv, 0).NoPlaceholder()});
    return table;
}
