// Index tabs: the series the options choose and the sub-folders made from them, each
// with its directory and info file.
#include "FolderTestSupport.h"

#include "folders/IndexTabs.h"

#include <filesystem>
#include <vector>

namespace
{
// One row of the table. `first` is compared only with the start of the series, `count` with its
// whole length and `last` with its final name, so 26 letters need just two spelled out.
struct SeriesCase
{
    const char* name;
    CIndexTabOptions options;
    std::vector<CString> first;
    size_t count;
    CString last;
};

// Both bounds belong to the series: from 1 to 12 gives 12 names.
CIndexTabOptions Numbers(const wchar_t* before, int from, int to)
{
    CIndexTabOptions options;
    options.Zahlen = TRUE;
    options.TextVor = before;
    options.Von = from;
    options.Bis = to;
    return options;
}

CIndexTabOptions LettersAndMonths()
{
    CIndexTabOptions options;
    options.Alphabetisch = TRUE;
    options.Monatsnamen = TRUE;
    return options;
}

CIndexTabOptions Months()
{
    CIndexTabOptions options;
    options.Monatsnamen = TRUE;
    return options;
}

class IndexTabsTest : public FolderTreeTest
{
};

// A null list gives an empty vector, because the loop condition tests the pointer before it asks
// for the size.
std::vector<CString> Names(CObArray* pList)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; pList != nullptr && i < pList->GetSize(); ++i)
        names.push_back(static_cast<COrdner*>(pList->GetAt(i))->GetBezeichner());
    return names;
}
} // namespace

TEST(IndexTabNames, TheOptionsChooseOneSeries)
{
    const SeriesCase cases[] = {
        {"letters win over months", LettersAndMonths(), {L"A", L"B"}, 26, L"Z"},
        {"numbers padded to the width of the last", Numbers(L"Fach", 1, 12), {L"Fach01", L"Fach02"}, 12, L"Fach12"},
        {"a one-digit last number pads nothing", Numbers(L"Fach", 1, 9), {L"Fach1"}, 9, L"Fach9"},
        {"a first number above the last makes nothing", Numbers(L"Fach", 5, 3), {}, 0, L""},
        {"months in calendar order", Months(), {L"Januar", L"Februar", L"März"}, 12, L"Dezember"},
        {"nothing chosen", CIndexTabOptions{}, {}, 0, L""},
    };
    for (const SeriesCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<CString> names = IndexTabNames(c.options);
        // Must be an ASSERT: the loop below indexes `names` by the length of `first`, which a
        // shorter result would overrun. A failure ends the whole test, not just this row.
        ASSERT_EQ(names.size(), c.count);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(names[i], c.first[i]);
        // back() on an empty vector is undefined, so rows that expect nothing stop here.
        if (c.count > 0)
        {
            EXPECT_EQ(names.back(), c.last);
            // Index 10 is the eleventh month, which neither `first` nor `last` reaches. The
            // letters row also sets Monatsnamen and is kept out by the second condition.
            if (c.options.Monatsnamen && !c.options.Alphabetisch)
            {
                EXPECT_EQ(names[10], L"November");
            }
        }
    }
}

TEST_F(IndexTabsTest, IndexTabsAreMadeOnceEachWithDirectoryAndInfoFileAndCaseMatters)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // A lower-case "a" stands there first. It does not count as "A", so the list ends with 1 + 26
    // = 27 folders.
    pFolder->CreateSubFolder(L"a", FALSE);
    CIndexTabOptions options;
    options.Alphabetisch = TRUE;
    pFolder->CreateIndexTabs(options);
    std::vector<CString> names = Names(pFolder->GetOrdnerList());
    ASSERT_EQ(names.size(), 27u);
    EXPECT_EQ(names[0], L"a");
    EXPECT_EQ(names[1], L"A");
    EXPECT_EQ(names[26], L"Z");
    // The second run finds its 26 names already in the list and adds none.
    pFolder->CreateIndexTabs(options);
    EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 27);
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Akte/Z/Ordner.inf"));
}

TEST_F(IndexTabsTest, MonthTabsGetTheirIdentifierDirectories)
{
    COrdner* pFolder = AddFolder(L"Jahr");
    pFolder->CreateIndexTabs(Months());
    ASSERT_EQ(pFolder->GetOrdnerList()->GetSize(), 12);
    auto* pMarch = static_cast<COrdner*>(pFolder->GetOrdnerList()->GetAt(2));
    EXPECT_EQ(pMarch->GetBezeichner(), L"März");
    // The directory name spells the umlaut out, while the displayed name keeps it.
    EXPECT_EQ(pMarch->GetPfad(), L"Maerz");
    for (const char* month : {"Januar", "Maerz", "Dezember"})
        EXPECT_TRUE(std::filesystem::exists(m_Folder / (std::string("Jahr/") + month + "/Ordner.inf"))) << month;
}

TEST_F(IndexTabsTest, TheIndexTabCommandAsksItsDialogAndACancelMakesNothing)
{
    COrdner* pFolder = AddFolder(L"Akte");
    // No dialog has been installed by this test yet, and the command makes nothing.
    pFolder->CreateIndexTabs();
    EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 0);
    SetIndexTabOptionsDialog([](CIndexTabOptions&) { return false; });
    pFolder->CreateIndexTabs();
    EXPECT_EQ(pFolder->GetOrdnerList()->GetSize(), 0);
    SetIndexTabOptionsDialog(
        [](CIndexTabOptions& options)
        {
            options = Numbers(L"Fach", 1, 3);
            return true;
        });
    pFolder->CreateIndexTabs();
    // The dialog is set through a free function and would outlast this test.
    SetIndexTabOptionsDialog(nullptr);
    EXPECT_EQ(Names(pFolder->GetOrdnerList()), (std::vector<CString>{L"Fach1", L"Fach2", L"Fach3"}));
}
