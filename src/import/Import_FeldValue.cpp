// The value an import field gives for one line of the text file.

#include "import/Import_Feld.h"

#include "import/Zusatzspalte.h"
#include "platform/Exceptions.h"

namespace
{
const wchar_t LineBreak[] = L"\r\n";
constexpr int LineBreakLength = 2;

// The column's text; a column beyond the line ends the value.
const CString& ColumnText(const CStringArray& columns, int column)
{
    const INT_PTR index = static_cast<INT_PTR>(column) - 1;
    if (index >= columns.GetSize())
        AfxThrowInvalidArgException();
    return columns[index];
}
} // namespace

CString CImport_Feld::ComputeValue(const CStringArray& columns)
{
    CString extraText;
    const CObArray* pExtraColumns = GetZusatzspalten();
    for (INT_PTR i = 0; pExtraColumns != nullptr && i < pExtraColumns->GetSize(); ++i)
    {
        auto* pExtra = DYNAMIC_DOWNCAST(CZusatzspalte, pExtraColumns->GetAt(i));
        if (pExtra == nullptr || pExtra->GetSpalte() < 1)
            continue;
        const CString piece = pExtra->GetPrefix() + ColumnText(columns, pExtra->GetSpalte());
        if (!piece.IsEmpty())
            extraText += LineBreak + piece;
    }
    if (m_Spalte >= 1)
        return ColumnText(columns, m_Spalte) + extraText;
    // Without a text of the field's own the extra lines stand alone, the first without
    // its line break.
    return extraText.IsEmpty() ? extraText : extraText.Mid(LineBreakLength);
}
