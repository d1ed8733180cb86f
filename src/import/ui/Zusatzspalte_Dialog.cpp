/*
 * Describes the form as a table of labels and edits and passes it to the base class with the ids
 * of the combo and the number edit, which the base needs to tell those two from the rest. The
 * table's ids have to match the header's constants.
 */
#include "import/ui/Zusatzspalte_Dialog.h"

#include "import/Zusatzspalte.h"

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5502, .kind = Kind::Label, .text = L"  Spaltenname in Textdatei:", .units = {8, 20, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5503, .kind = Kind::ComboWithEdit, .units = {132, 20, 112, 10}, .field = L"Spaltenname in Textdatei"},
        {.id = 5504, .kind = Kind::Label, .text = L"  Spalte in Textdatei:", .units = {8, 36, 124, 10}},
        {.id = 5505,
         .kind = Kind::NumberEdit,
         .units = {132, 36, 112, 10},
         .field = L"Spalte in Textdatei",
         .decimals = 0},
        {.id = 5500, .kind = Kind::Label, .text = L"  Prefix:", .units = {8, 52, 124, 10}},
        {.id = 5501, .kind = Kind::TextEdit, .units = {132, 52, 112, 10}, .field = L"Prefix"},
    };
    return controls;
}
} // namespace

CZusatzspalte_Dialog::CZusatzspalte_Dialog()
    : CColumnNameForm(TemplateId, RUNTIME_CLASS(CZusatzspalte), Controls(), SpaltennameComboId, SpalteEditId)
{
}
