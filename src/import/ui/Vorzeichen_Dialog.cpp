/*
 * Describes the form as a table of controls and leaves its running to the base class. The
 * constructor passes the table on together with the ids of the column-name combo and the
 * column-number edit and the pairs of radio button and value edit. StretchControls then fits the
 * wide controls to the client width. The ids stand as plain numbers in the table and as named
 * constants in the header, so both have to be changed together.
 */
#include "import/ui/Vorzeichen_Dialog.h"

#include "import/Vorzeichen.h"

#include <wx/radiobut.h>

namespace
{
using Kind = DefinitionControlKind;

// The caption doubles as the field name. The buttons for a positive value end in a blank ("Betrag
// ") and those for a negative one do not ("Betrag"); that blank is the only difference between
// their field names, so trimming it would make two fields share a name.
DefinitionFormControl Radio(int id, const wchar_t* text, wxRect units, long style = 0)
{
    return {.id = id, .kind = Kind::RadioButton, .text = text, .units = units, .field = text, .style = style};
}

const std::vector<DefinitionFormControl>& Controls()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. wxRB_GROUP on 5503 and 5507 starts a new set of radio buttons each time, which keeps
    // the choice for positive values apart from that for negative ones.
    static const std::vector<DefinitionFormControl> controls = {
        {.id = 5514, .kind = Kind::Label, .text = L"  Bezeichnung:", .units = {8, 20, 124, 10}},
        {.id = 5515, .kind = Kind::TextEdit, .units = {132, 20, 220, 10}, .field = L"Bezeichnung"},
        {.id = 5510, .kind = Kind::Label, .text = L"  Spaltenname in Textdatei:", .units = {8, 40, 124, 10}},
        // The template's height holds the dropped list; the box itself is a row high.
        {.id = 5511, .kind = Kind::ComboWithEdit, .units = {132, 40, 112, 10}, .field = L"Spaltenname in Textdatei"},
        {.id = 5513, .kind = Kind::NumberEdit, .units = {132, 56, 112, 10}, .field = L"Spalte in Textdatei", .decimals = 0},
        {.id = 5512, .kind = Kind::Label, .text = L"  Spalte in Textdatei:", .units = {8, 56, 124, 10}},
        {.id = 5504, .kind = Kind::GroupBox, .text = L"Bei positivem Wert", .units = {4, 72, 348, 92}},
        Radio(5503, L"fester Wert ", {8, 92, 340, 12}, wxRB_GROUP),
        Radio(5500, L"Betrag ", {8, 140, 340, 12}),
        {.id = 5501, .kind = Kind::Label, .text = L"  Wert:", .units = {16, 112, 100, 10}},
        {.id = 5502, .kind = Kind::TextEdit, .units = {120, 112, 224, 10}, .field = L"Groesserwert"},
        {.id = 5509, .kind = Kind::GroupBox, .text = L"Bei negativem Wert", .units = {4, 168, 348, 92}},
        Radio(5507, L"fester Wert", {12, 184, 336, 12}, wxRB_GROUP),
        Radio(5508, L"Betrag", {12, 236, 336, 12}),
        {.id = 5505, .kind = Kind::Label, .text = L"  Wert:", .units = {20, 212, 100, 10}},
        {.id = 5506, .kind = Kind::TextEdit, .units = {124, 212, 220, 10}, .field = L"Kleinerwert"},
    };
    return controls;
}

// Each row pairs a fixed-value button with the edit that holds its value.
constexpr FixedTextRow FixedTexts[] = {
    {CVorzeichen_Dialog::FesterWertPositivId, CVorzeichen_Dialog::GroesserwertEditId},
    {CVorzeichen_Dialog::FesterWertNegativId, CVorzeichen_Dialog::KleinerwertEditId}};
} // namespace

CVorzeichen_Dialog::CVorzeichen_Dialog()
    : CValueRuleForm(TemplateId, RUNTIME_CLASS(CVorzeichen), Controls(), SpaltennameComboId, SpalteEditId,
                     FixedTexts)
{
}

void CVorzeichen_Dialog::StretchControls(const wxSize& client)
{
    for (int nId : {PositivGroupId, NegativGroupId})
        StretchToRightMargin(nId, client.x);
    for (int nId : {FesterWertPositivId, FesterWertNegativId})
        StretchToRightMargin(nId, client.x, ButtonRightMargin);
    // The margins grow with the nesting: at a client width of 400 the buttons end at 384 and these
    // edits at 376, inside their group box.
    for (int nId : {GroesserwertEditId, KleinerwertEditId})
        StretchToRightMargin(nId, client.x, EditRightMargin);
}
