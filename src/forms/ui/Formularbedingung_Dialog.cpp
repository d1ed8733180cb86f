/*
 * Supplies the control table of the form condition's form and stretches its second text edit; the
 * base widens the first.
 */
#include "forms/ui/Formularbedingung_Dialog.h"

#include "forms/Formularbedingung.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // The relation is stored as its list index, 0 for "=" and 1 for "<>", so the order of the
    // items must stay.
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5504, L"  Text1:", 0),
        GridTextEdit(5505, L"Text1", 0),
        GridLabel(5500, L"  Relation:", 1),
        {.id = 5501,
         .kind = DefinitionControlKind::DropDownList,
         .units = GridFieldUnits(1),
         .field = L"Relation",
         .items = {{.text = L"="}, {.text = L"<>"}}},
        GridLabel(5502, L"  Text2:", 2),
        GridTextEdit(5503, L"Text2", 2),
    };
    return controls;
}
} // namespace

CFormularbedingung_Dialog::CFormularbedingung_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormularbedingung), Controls())
{
}

void CFormularbedingung_Dialog::StretchControls(const wxSize& client)
{
    StretchToRightMargin(Text2EditId, client.x);
}
