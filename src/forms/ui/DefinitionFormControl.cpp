/*
 * Builds rows of the control table from a row number, so that the label and field of one row share
 * top and height without repeated coordinates. The row functions take their rectangles from the
 * two unit functions; a combo entry turns itself into text on demand.
 */
#include "forms/ui/DefinitionFormControl.h"

#include "foundation/text/stringtables/StringTable.h"

namespace
{
constexpr int GridTop = 20;
constexpr int GridRowStep = 16;
constexpr int GridRowHeight = 10;
} // namespace

CString DefinitionComboItem::Text() const
{
    return stringId != 0 ? LoadResString(stringId) : CString(text);
}

// Row 3 gives y 20 + 3 * 16 = 68. The label ends at 8 + 124 = 132, exactly where the field column
// starts.
wxRect GridLabelUnits(int row)
{
    return wxRect(8, GridTop + row * GridRowStep, 124, GridRowHeight);
}

wxRect GridFieldUnits(int row)
{
    return wxRect(132, GridTop + row * GridRowStep, 220, GridRowHeight);
}

DefinitionFormControl GridLabel(int id, const wchar_t* text, int row)
{
    return {.id = id, .kind = DefinitionControlKind::Label, .text = text, .units = GridLabelUnits(row)};
}

DefinitionFormControl GridTextEdit(int id, const wchar_t* field, int row)
{
    return {.id = id, .kind = DefinitionControlKind::TextEdit, .units = GridFieldUnits(row), .field = field};
}

DefinitionFormControl GridNumberEdit(int id, const wchar_t* field, int row, int decimals)
{
    return {.id = id,
            .kind = DefinitionControlKind::NumberEdit,
            .units = GridFieldUnits(row),
            .field = field,
            .decimals = decimals};
}

DefinitionFormControl GridCheckBox(int id, const wchar_t* text, const wchar_t* field, int row)
{
    wxRect units = GridFieldUnits(row);
    units.width = GridLabelUnits(row).width;
    return {.id = id, .kind = DefinitionControlKind::CheckBox, .text = text, .units = units, .field = field};
}

// The caption doubles as the field name, so rewording it also changes which field the box is bound
// to.
DefinitionFormControl NamedCheckBox(int id, const wchar_t* text, wxRect units)
{
    return {.id = id, .kind = DefinitionControlKind::CheckBox, .text = text, .units = units, .field = text};
}
