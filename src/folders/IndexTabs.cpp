// Index tabs of a folder: the series of names and the sub-folders made from them.

#include "folders/IndexTabs.h"

#include "folders/Ordner.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"

namespace
{
// The months in calendar order; the ids of November and December run the other way.
constexpr UINT kMonthIds[] = {19078, 19079, 19080, 19081, 19082, 19083, 19084, 19085, 19086, 19087, 19089, 19088};

IndexTabOptionsDialog& Dialog()
{
    static IndexTabOptionsDialog dialog;
    return dialog;
}
} // namespace

void SetIndexTabOptionsDialog(IndexTabOptionsDialog dialog)
{
    Dialog() = std::move(dialog);
}

const IndexTabOptionsDialog& GetIndexTabOptionsDialog()
{
    return Dialog();
}

// With no series chosen the list is empty, and CreateIndexTabs then makes nothing.
std::vector<CString> IndexTabNames(const CIndexTabOptions& options)
{
    std::vector<CString> names;
    if (options.Alphabetisch)
    {
        for (wchar_t letter = L'A'; letter <= L'Z'; ++letter)
            names.emplace_back(CString(letter));
    }
    else if (options.Zahlen)
    {
        // The last number sets the width for the whole series: Bis 10 gives a width of 2, which is
        // passed for 0 as well. A Von above Bis yields no names.
        const int width = IntToStr(options.Bis).GetLength();
        for (int number = options.Von; number <= options.Bis; ++number)
            names.push_back(options.TextVor + IntStr(number, width) + options.TextNach);
    }
    else if (options.Monatsnamen)
    {
        // Follows the order of the array, not of the ids; sorting the array would swap November
        // and December.
        for (UINT id : kMonthIds)
            names.push_back(LoadResString(id));
    }
    return names;
}

void COrdner::CreateIndexTabs()
{
    CIndexTabOptions options;
    // Tested before the call, because calling an empty std::function throws.
    if (GetIndexTabOptionsDialog() && GetIndexTabOptionsDialog()(options))
        CreateIndexTabs(options);
}

void COrdner::CreateIndexTabs(const CIndexTabOptions& options)
{
    for (const CString& name : IndexTabNames(options))
    {
        bool present = false;
        // The list is read afresh for each name, since CreateSubFolder may have changed it, and a
        // folder without a list has no tab yet. The comparison is exact, case included. After a
        // series 0 to 10, a run for 0 to 12 adds only 11 and 12.
        for (INT_PTR i = 0; m_pOrdner != nullptr && i < m_pOrdner->GetSize() && !present; ++i)
        {
            auto* pFolder = DYNAMIC_DOWNCAST(COrdner, m_pOrdner->GetAt(i));
            present = pFolder != nullptr && pFolder->GetBezeichner() == name;
        }
        if (!present)
            CreateSubFolder(name, FALSE);
    }
}
