/*
 * Registers the bitmap element with the archive and the object factory, and describes its fields
 * in a table that the record kit walks to save and load them.
 */
#include "forms/Formular_Bitmap.h"

#include "model/ObjectFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CFormular_Bitmap, CFormElement, 1)

namespace
{
const TreeObjectTypeRegistration<CFormular_Bitmap> registration(L"Formular_Bitmap");
} // namespace

CFormular_Bitmap::CFormular_Bitmap() = default;

const DefinitionClassTable& CFormular_Bitmap::GetClassTable() const
{
    // Built on the first call and shared by all bitmap elements; it refers to the fields by member
    // pointer and holds no record's values.
    static const DefinitionClassTable table = FormElementClassTable(
        L"Formular_Bitmap",
        {TextField(L"Bezeichnung", &CFormular_Bitmap::m_Bezeichnung).WithKeyName(),
         TextField(L"Dateiname", &CFormular_Bitmap::m_Dateiname).WithKeyName(),
         DecimalField(L"x", &CFormular_Bitmap::m_x, 0.0), DecimalField(L"y", &CFormular_Bitmap::m_y, 0.0),
         DecimalField(L"Höhe", &CFormular_Bitmap::m_Hoehe, 0.0),
         FlagField(L"nicht isometrisch", &CFormular_Bitmap::m_nichtIsometrisch, 0).Since(2).NoPlaceholder(),
         DecimalField(L"Breite", &CFormular_Bitmap::m_Breite, 0.0)});
    return table;
}
