/*
 * Describes the form of a search-text rule and hands the common behaviour to its base classes. The
 * control table binds edits and radio buttons to the fields of CSuchtext by name, and FixedTexts
 * tells CValueRuleForm which button frees the value edit. The form adds only the stretching of the
 * group box and two edits.
 */
#include "import/ui/Suchtext_Dialog.h"

#include "import/Suchtext.h"

#include <wx/radiobut.h>

namespace
{
using Kind = DefinitionControlKind;

const std::vector<DefinitionFormControl>& Controls()
{
    // The field names must match those in CSuchtext's class table exactly, including the
    // underscore of "Suchtext_", which the label does not show. The radio button 5511 carries
    // wxRB_GROUP and must stay directly before 5510, so that the two exclude each other.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5513, .kind = Kind::Label, .text = L"  Bezeichnung:", .units = {8, 20, 124, 10}},
        {.id = 5514, .kind = Kind::TextEdit, .units = {132, 20, 220, 10}, .field = L"Bezeichnung"},
        {.id = 5504, .kind = Kind::Label, .text = L"  Spaltenname in Textdatei:", .units = {8, 40, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5505, .kind = Kind::ComboWithEdit, .units = {132, 40, 112, 10}, .field = L"Spaltenname in Textdatei"},
        {.id = 5507, .kind = Kind::NumberEdit, .units = {132, 56, 112, 10}, .field = L"Spalte in Textdatei", .decimals = 0},
        {.id = 5506, .kind = Kind::Label, .text = L"  Spalte in Textdatei:", .units = {8, 56, 124, 10}},
        {.id = 5500, .kind = Kind::Label, .text = L"  Suchtext:", .units = {8, 76, 124, 10}},
        {.id = 5501, .kind = Kind::TextEdit, .units = {132, 76, 112, 10}, .field = L"Suchtext_"},
        {.id = 5512, .kind = Kind::GroupBox, .text = L"Übernahme", .units = {8, 96, 328, 96}},
        {.id = 5511,
         .kind = Kind::RadioButton,
         .text = L"gesuchten Text übernehmen",
         .units = {20, 120, 312, 12},
         .field = L"gesuchten Text übernehmen",
         .style = wxRB_GROUP},
        {.id = 5510,
         .kind = Kind::RadioButton,
         .text = L"anderen Text übernehmen",
         .units = {20, 144, 312, 12},
         .field = L"anderen Text übernehmen"},
        {.id = 5509, .kind = Kind::TextEdit, .units = {132, 164, 196, 10}, .field = L"Wert"},
        {.id = 5508, .kind = Kind::Label, .text = L"  Wert:", .units = {32, 164, 100, 10}},
        {.id = 5502, .kind = Kind::Label, .text = L"  Alternativtext:", .units = {8, 196, 124, 10}},
        {.id = 5503, .kind = Kind::TextEdit, .units = {132, 196, 196, 10}, .field = L"Alternativtext"},
    };
    return controls;
}

// Links "anderen Text übernehmen" to the edit of "Wert". The search text edit is left out, because
// the rule needs its text whichever button is checked.
constexpr FixedTextRow FixedTexts[] = {{CSuchtext_Dialog::AnderenTextUebernehmenId, CSuchtext_Dialog::WertEditId}};
} // namespace

CSuchtext_Dialog::CSuchtext_Dialog()
    : CValueRuleForm(TemplateId, RUNTIME_CLASS(CSuchtext), Controls(), SpaltennameComboId, SpalteEditId, FixedTexts)
{
}

void CSuchtext_Dialog::StretchControls(const wxSize& client)
{
    // The margins differ by 16 pixels, which keeps the right end of the value edit inside the box;
    // change them together.
    StretchToRightMargin(UebernahmeGroupId, client.x, GroupRightMargin);
    StretchToRightMargin(WertEditId, client.x, TextRightMargin);
    StretchToRightMargin(AlternativtextEditId, client.x, TextRightMargin);
}
