/*
 * Describes the form of a number-range rule through two tables: the controls with their field
 * names, and the radio button that governs the fixed value. CColumnNameForm handles the heading
 * combo and the column number, and CValueRuleForm locks or frees the value edit. What remains here
 * is the stretching of the lower part. The alternative text is not tied to a radio button, as it
 * applies when the rule finds no answer.
 */
#include "import/ui/Nummernkreis_Dialog.h"

#include "import/Nummernkreis.h"

#include <wx/radiobut.h>

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // The order of the two radio buttons matters: wxRB_GROUP on 5509 opens the group, and 5508
    // joins it by coming next, so checking one clears the other. The group box reaches from 112 to
    // 208, which encloses the value row at 180 and leaves the alternative text at 212 outside.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5515, .kind = Kind::Label, .text = L"  Bezeichnung:", .units = {8, 20, 124, 10}},
        {.id = 5516, .kind = Kind::TextEdit, .units = {132, 20, 220, 10}, .field = L"Bezeichnung"},
        {.id = 5502, .kind = Kind::Label, .text = L"  Spaltenname in Textdatei:", .units = {8, 40, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5503, .kind = Kind::ComboWithEdit, .units = {132, 40, 112, 10}, .field = L"Spaltenname in Textdatei"},
        {.id = 5505, .kind = Kind::NumberEdit, .units = {132, 56, 112, 10}, .field = L"Spalte in Textdatei", .decimals = 0},
        {.id = 5504, .kind = Kind::Label, .text = L"  Spalte in Textdatei:", .units = {8, 56, 124, 10}},
        {.id = 5513, .kind = Kind::Label, .text = L"  min-Nummer:", .units = {8, 76, 124, 10}},
        {.id = 5514, .kind = Kind::NumberEdit, .units = {132, 76, 112, 10}, .field = L"min-Nummer", .decimals = 0},
        {.id = 5511, .kind = Kind::Label, .text = L"  max-Nummer:", .units = {8, 92, 124, 10}},
        {.id = 5512, .kind = Kind::NumberEdit, .units = {132, 92, 112, 10}, .field = L"max-Nummer", .decimals = 0},
        {.id = 5510, .kind = Kind::GroupBox, .text = L"Übernahme", .units = {8, 112, 328, 96}},
        {.id = 5509,
         .kind = Kind::RadioButton,
         .text = L"Nummer übernehmen",
         .units = {20, 136, 312, 12},
         .field = L"Nummer übernehmen",
         .style = wxRB_GROUP},
        {.id = 5508,
         .kind = Kind::RadioButton,
         .text = L"Text übernehmen",
         .units = {20, 160, 312, 12},
         .field = L"Text übernehmen"},
        {.id = 5507, .kind = Kind::TextEdit, .units = {132, 180, 196, 10}, .field = L"Wert"},
        {.id = 5506, .kind = Kind::Label, .text = L"  Wert:", .units = {32, 180, 100, 10}},
        {.id = 5500, .kind = Kind::Label, .text = L"  Alternativtext:", .units = {8, 212, 124, 10}},
        {.id = 5501, .kind = Kind::TextEdit, .units = {132, 212, 196, 10}, .field = L"Alternativtext"},
    };
    return controls;
}

// Has static storage because the base form keeps a span to it, not a copy. "Nummer übernehmen"
// needs no row, since it has no text of its own to edit.
constexpr FixedTextRow FixedTexts[] = {{CNummernkreis_Dialog::TextUebernehmenId, CNummernkreis_Dialog::WertEditId}};
} // namespace

CNummernkreis_Dialog::CNummernkreis_Dialog()
    : CValueRuleForm(TemplateId, RUNTIME_CLASS(CNummernkreis), Controls(), SpaltennameComboId, SpalteEditId,
                     FixedTexts)
{
}

void CNummernkreis_Dialog::StretchControls(const wxSize& client)
{
    // The box must end further right than the edit inside it: at a client width of 600 it ends at
    // 560 and the value edit at 544.
    StretchToRightMargin(UebernahmeGroupId, client.x, GroupRightMargin);
    StretchToRightMargin(WertEditId, client.x, TextRightMargin);
    StretchToRightMargin(AlternativtextEditId, client.x, TextRightMargin);
}
