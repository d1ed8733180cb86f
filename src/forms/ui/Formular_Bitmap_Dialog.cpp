/*
 * Supplies the control table of the bitmap element's form and keeps the width edit in step with
 * its check box. Loading, storing and layout come from the base class, which works from the table.
 */
#include "forms/ui/Formular_Bitmap_Dialog.h"

#include "forms/Formular_Bitmap.h"
#include "ui/controls/CheckBox.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // Static because the base keeps only a span of the table. The width label is indented to x 16
    // but still ends at 16 + 116 = 132, the field column.
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5511, L"  Bezeichnung:", 0),
        GridTextEdit(5512, L"Bezeichnung", 0),
        GridLabel(5509, L"  Dateiname:", 1),
        GridTextEdit(5510, L"Dateiname", 1),
        GridLabel(5507, L"  x:", 2),
        GridNumberEdit(5508, L"x", 2),
        GridLabel(5505, L"  y:", 3),
        GridNumberEdit(5506, L"y", 3),
        GridLabel(5503, L"  Höhe:", 4),
        GridNumberEdit(5504, L"Höhe", 4),
        {.id = 5502,
         .kind = DefinitionControlKind::CheckBox,
         .text = L"nicht isometrisch",
         .units = GridLabelUnits(5),
         .field = L"nicht isometrisch"},
        // Indented under the box it depends on.
        {.id = 5500,
         .kind = DefinitionControlKind::Label,
         .text = L"  Breite:",
         .units = {16, GridLabelUnits(6).y, 116, 10}},
        GridNumberEdit(5501, L"Breite", 6),
    };
    return controls;
}
} // namespace

CFormular_Bitmap_Dialog::CFormular_Bitmap_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormular_Bitmap), Controls())
{
}

// A box that is missing or in a third state counts as unchecked, so the edit stays disabled.
void CFormular_Bitmap_Dialog::UpdateDependentControls()
{
    const auto* pBox = dynamic_cast<CCheckBox*>(GetControl(NichtIsometrischBoxId));
    if (wxWindow* pBreite = GetControl(BreiteEditId))
        pBreite->Enable(IsEditable() && pBox != nullptr && pBox->GetCheck() == 1);
}
