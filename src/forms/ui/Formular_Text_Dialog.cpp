/*
 * Supplies the control table of the text element's form and stretches its second edit when the
 * form is resized. The base class does the exchange with the record.
 */
#include "forms/ui/Formular_Text_Dialog.h"

#include "forms/Formular_Text.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // The text edit takes row 2 (y 52) alone and spans both columns, 8 + 344 = 352. The alignment
    // is stored as the list index, so string 10510 stands for 0 and 10508 for 2; reordering the
    // items would change what existing records mean.
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5514, L"  Bezeichnung:", 0),
        GridTextEdit(5515, L"Bezeichnung", 0),
        GridLabel(5512, L"  Text:", 1),
        {.id = 5513,
         .kind = DefinitionControlKind::TextEdit,
         .units = {8, GridLabelUnits(2).y, 344, 10},
         .field = L"Text"},
        GridLabel(5510, L"  x:", 3),
        GridNumberEdit(5511, L"x", 3),
        GridLabel(5508, L"  y:", 4),
        GridNumberEdit(5509, L"y", 4),
        GridLabel(5506, L"  Schriftname:", 5),
        GridTextEdit(5507, L"Schriftname", 5),
        GridLabel(5504, L"  Schriftgröße:", 6),
        GridNumberEdit(5505, L"Schriftgröße", 6, 0),
        GridLabel(5500, L"  Ausrichtung:", 7),
        {.id = 5501,
         .kind = DefinitionControlKind::DropDownList,
         .units = GridFieldUnits(7),
         .field = L"Ausrichtung",
         .items = {{.stringId = 10510}, {.stringId = 10509}, {.stringId = 10508}}},
        GridCheckBox(5503, L"fett", L"fett", 8),
        GridCheckBox(5502, L"kursiv", L"kursiv", 9),
    };
    return controls;
}
} // namespace

CFormular_Text_Dialog::CFormular_Text_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormular_Text), Controls())
{
}

// The base already widens the first bound edit, here the designation.
void CFormular_Text_Dialog::StretchControls(const wxSize& client)
{
    StretchToRightMargin(TextEditId, client.x);
}
