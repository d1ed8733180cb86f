/*
 * Describes the element group's form as a table with one bound edit; being the first bound edit,
 * it is widened by the base class without an override here.
 */
#include "forms/ui/Formular_Zeichenelementgruppe_Dialog.h"

#include "forms/Formular_Zeichenelementgruppe.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5500, L"  Bezeichnung:", 0),
        GridTextEdit(5501, L"Bezeichnung", 0),
    };
    return controls;
}
} // namespace

CFormular_Zeichenelementgruppe_Dialog::CFormular_Zeichenelementgruppe_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormular_Zeichenelementgruppe), Controls())
{
}
