/*
 * Describes the line element's form purely as a table, which the base class turns into controls
 * and exchanges with the record.
 */
#include "forms/ui/Formular_Linie_Dialog.h"

#include "forms/Formular_Linie.h"

namespace
{
const std::vector<DefinitionFormControl>& Controls()
{
    // The four coordinates take the default of 2 decimals; the pen width passes 0 and so goes
    // through the integer exchange. The table is static since the base holds just a span.
    static const std::vector<DefinitionFormControl> controls = {
        GridLabel(5511, L"  Bezeichnung:", 0),  GridTextEdit(5512, L"Bezeichnung", 0),
        GridLabel(5509, L"  x:", 1),            GridNumberEdit(5510, L"x", 1),
        GridLabel(5507, L"  y:", 2),            GridNumberEdit(5508, L"y", 2),
        GridLabel(5503, L"  x2:", 3),           GridNumberEdit(5504, L"x2", 3),
        GridLabel(5501, L"  y2:", 4),           GridNumberEdit(5502, L"y2", 4),
        GridLabel(5505, L"  Strichstärke:", 5), GridNumberEdit(5506, L"Strichstärke", 5, 0),
        GridCheckBox(5500, L"Rechteck", L"Rechteck", 6),
    };
    return controls;
}
} // namespace

CFormular_Linie_Dialog::CFormular_Linie_Dialog()
    : CDefinitionForm(TemplateId, RUNTIME_CLASS(CFormular_Linie), Controls())
{
}
