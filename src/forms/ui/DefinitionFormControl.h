#pragma once
// One row of a definition form's control table: what the control is, where its template
// puts it (dialog units), what it shows and which field of the record it is bound to.
// The form makes its controls from these rows and exchanges the bound fields through
// them; an edit's name is the record's class name, "_" and the field's XML name in upper
// case ("CFormular_Linie_X").

#include "platform/CString.h"

#include <wx/gdicmn.h>

#include <vector>

enum class DefinitionControlKind
{
    Label,
    // A text field (CNotifyChangeEdit).
    TextEdit,
    // A decimal field with its decimals, or an int field with 0 decimals (CNumEdit).
    NumberEdit,
    CheckBox,
    // A drop-down list without edit: the selected index is the int field.
    DropDownList,
    // A drop-down with its own edit: its text is the text field. A pick from the list is
    // stored at once, a typed text when the form is stored.
    ComboWithEdit,
    // The page control of a form with tab pages, one page per item; bound to no field.
    PageControl,
    // A flat button showing a PNG resource; bound to no field.
    ImageButton,
    // One choice of a pair of flags, each button bound to its own flag; the first button
    // of a pair has wxRB_GROUP as its style. A click writes the button's flag at once and
    // leaves the other flag of the pair as it is.
    RadioButton,
    // The frame with its caption around a pair of radio buttons; bound to no field.
    GroupBox,
};

// A combo box entry: the text of a string-table id, or the text itself when the id is 0.
struct DefinitionComboItem
{
    UINT stringId = 0;
    const wchar_t* text = L"";

    CString Text() const;
};

struct DefinitionFormControl
{
    int id = 0;
    DefinitionControlKind kind = DefinitionControlKind::Label;
    // Labels, check boxes, radio buttons and group boxes.
    const wchar_t* text = L"";
    // Left, top, width and height in dialog units.
    wxRect units;
    // The display name of the bound field; null for none.
    const wchar_t* field = nullptr;
    // Number edits: 2 for decimals, 0 for whole numbers.
    int decimals = 2;
    // Extra window style of the control.
    long style = 0;
    std::vector<DefinitionComboItem> items{};
    // The PNG resource of an image button.
    UINT image = 0;
};

// Rows on the grid of the layout form, for the templates that place no control of their
// own: labels at x 8, 124 x 10; fields at x 132, 220 x 10; rows 16 apart from y 20.
wxRect GridLabelUnits(int row);
wxRect GridFieldUnits(int row);
DefinitionFormControl GridLabel(int id, const wchar_t* text, int row);
DefinitionFormControl GridTextEdit(int id, const wchar_t* field, int row);
DefinitionFormControl GridNumberEdit(int id, const wchar_t* field, int row, int decimals = 2);
// In the field column, as wide as a label.
DefinitionFormControl GridCheckBox(int id, const wchar_t* text, const wchar_t* field, int row);
// A check box at its template place, bound to the flag that its text names.
DefinitionFormControl NamedCheckBox(int id, const wchar_t* text, wxRect units);
