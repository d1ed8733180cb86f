/*
 * Describes the export field's form as a table of controls tied to record fields, which the
 * constructor hands to the base form. Two check boxes each govern one edit:
 * UpdateDependentControls reads their state through IsChecked and combines it with whether the
 * form may be edited at all. Controls are found by id, so the table and the header's constants
 * must agree.
 */
#include "export/ui/Export_Feld_Dialog.h"

#include "export/Export_Feld.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/NotifyChangeEdit.h"

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // Built once and shared by all instances. Box 5505 governs the number edit 5504, and box 5502
    // the text edit 5501.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5510, .kind = Kind::Label, .text = L"  Name:", .units = {8, 20, 124, 10}},
        {.id = 5509, .kind = Kind::TextEdit, .units = {132, 20, 112, 10}, .field = L"Feldname"},
        {.id = 5507, .kind = Kind::Label, .text = L"  Exportname:", .units = {8, 36, 124, 10}},
        {.id = 5508, .kind = Kind::TextEdit, .units = {132, 36, 112, 10}, .field = L"Exportname"},
        {.id = 5506, .kind = Kind::CheckBox, .text = L"exportieren", .units = {8, 52, 236, 12}, .field = L"exportieren"},
        {.id = 5505,
         .kind = Kind::CheckBox,
         .text = L"Zeichenanzahl begrenzen",
         .units = {8, 76, 252, 12},
         .field = L"Zeichenanzahl begrenzen"},
        {.id = 5503, .kind = Kind::Label, .text = L"  Anzahl Zeichen:", .units = {20, 100, 124, 10}},
        {.id = 5504,
         .kind = Kind::NumberEdit,
         .units = {144, 100, 112, 10},
         .field = L"Anzahl Zeichen",
         .decimals = 0},
        {.id = 5502,
         .kind = Kind::CheckBox,
         .text = L"Exportinhalt vorgeben",
         .units = {8, 124, 460, 12},
         .field = L"Exportinhalt vorgeben"},
        {.id = 5500, .kind = Kind::Label, .text = L"  Exporttext:", .units = {16, 148, 124, 10}},
        {.id = 5501, .kind = Kind::TextEdit, .units = {140, 148, 324, 10}, .field = L"Exporttext"},
    };
    return controls;
}

bool IsChecked(wxWindow* pControl)
{
    // The cast gives null for a missing control as well as for one of another type, and both count
    // as not checked.
    const auto* pBox = dynamic_cast<CCheckBox*>(pControl);
    return pBox != nullptr && pBox->GetCheck() == 1;
}
} // namespace

CExport_Feld_Dialog::CExport_Feld_Dialog() : CDefinitionForm(TemplateId, RUNTIME_CLASS(CExport_Feld), Controls())
{
}

void CExport_Feld_Dialog::StretchControls(const wxSize& client)
{
    // In a client area 500 pixels wide the fixed text ends at 484.
    StretchToRightMargin(ExporttextEditId, client.x, ExporttextRightMargin);
}

void CExport_Feld_Dialog::UpdateDependentControls()
{
    // The number edit is enabled or disabled as a whole, while the fixed text below only changes
    // between writable and read-only.
    if (wxWindow* pCount = GetControl(AnzahlZeichenEditId))
    {
        pCount->Enable(IsEditable() && IsChecked(GetControl(BegrenzenBoxId)));
        pCount->Refresh();
    }
    if (auto* pText = dynamic_cast<CNotifyChangeEdit*>(GetControl(ExporttextEditId)))
        pText->SetEditable(IsEditable() && IsChecked(GetControl(VorgebenBoxId)));
}
