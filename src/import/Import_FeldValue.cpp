// The value an import field gives for one line of the text file.

#include "import/Import_Feld.h"

#include "import/ImportColumns.h"
#include "import/Importfelderganzung.h"
#include "import/Zusatzspalte.h"

namespace
{
const wchar_t LineBreak[] = L"\r\n";
constexpr int LineBreakLength = 2;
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
        const CString piece = pExtra->GetPrefix() + ImportColumnText(columns, pExtra->GetSpalte());
        if (!piece.IsEmpty())
            extraText += LineBreak + piece;
    }
    if (m_Spalte >= 1)
        return ImportColumnText(columns, m_Spalte) + extraText;
    // The rules in list order: the first text that is not empty is the value.
    const CObArray* pRules = GetImportfelderganzungen();
    for (INT_PTR i = 0; pRules != nullptr && i < pRules->GetSize(); ++i)
    {
        auto* pRule = DYNAMIC_DOWNCAST(CImportfelderganzung, pRules->GetAt(i));
        if (pRule == nullptr)
            continue;
        const CString ruleText = pRule->ApplyRule(columns);
        if (!ruleText.IsEmpty())
            return ruleText + extraText;
    }
    // Without a text of the field's own or of a rule the extra lines stand alone, the
    // first without its line break.
    return extraText.IsEmpty() ? extraText : extraText.Mid(LineBreakLength);
}
