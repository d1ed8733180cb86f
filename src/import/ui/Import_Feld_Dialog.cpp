/*
 * Describes the controls of the import field form as a table and leaves the behaviour to
 * CColumnNameForm, which gets the ids of the heading combo and the number edit.
 */
#include "import/ui/Import_Feld_Dialog.h"

#include "import/Import_Feld.h"

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // The ids repeat the constants of the class: 5502 must stay the combo and 5504 the number
    // edit. Labels start at 8 and are 124 wide, which puts the edits at 132.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5505, .kind = Kind::Label, .text = L"  Importname:", .units = {8, 20, 124, 10}},
        {.id = 5500, .kind = Kind::TextEdit, .units = {132, 20, 112, 10}, .field = L"Importname"},
        {.id = 5501, .kind = Kind::Label, .text = L"  Spaltenname in Textdatei:", .units = {8, 36, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5502, .kind = Kind::ComboWithEdit, .units = {132, 36, 112, 10}, .field = L"Spaltenname in Textdatei"},
        {.id = 5503, .kind = Kind::Label, .text = L"  Spalte in Textdatei:", .units = {8, 52, 124, 10}},
        {.id = 5504,
         .kind = Kind::NumberEdit,
         .units = {132, 52, 112, 10},
         .field = L"Spalte in Textdatei",
         .decimals = 0},
    };
    return controls;
}
} // namespace

CImport_Feld_Dialog::CImport_Feld_Dialog()
    : CColumnNameForm(TemplateId, RUNTIME_CLASS(CImport_Feld), Controls(), SpaltennameComboId, SpalteEditId)
{
}
