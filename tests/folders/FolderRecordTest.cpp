// The folder's tree image, the predecessor of a child over its three lists, and the
// shown-name order of folder lists.
#include "FolderTestSupport.h"

#include "folders/FolderHelpers.h"
#include "foundation/system/containers/Sorting.h"
#include "shell/ApplicationImageIndexes.h"

#include <filesystem>

namespace
{
// A child that the predecessor test accepts or refuses.
class CStandIn : public CTreeEntry
{
public:
    // Visibility is an int flag: any value but 0 makes the entry acceptable as a predecessor, 0
    // makes it refused.
    explicit CStandIn(const wchar_t* name, int visible = 1) : m_Name(name), m_Visible(visible) {}
    CString GetDisplayName() override { return m_Name; }
    int IsVisible() override { return m_Visible; }

private:
    CString m_Name;
    int m_Visible;
};

// Puts the entry straight into the list and sets no parent link, so the predecessor tests rest on
// list membership alone. The pointer comes back so that a test can compare by identity.
CTreeEntry* Add(CObArray* pList, CTreeEntry* pEntry)
{
    pList->Add(pEntry); // the list's owner deletes it
    return pEntry;
}

// Joins the shown names with a bar between neighbours, so that one string comparison checks the
// whole order. An empty list gives an empty string. Each element must be a CTreeEntry, since the
// cast is unchecked.
CString Names(CObArray& list)
{
    CString names;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        names += (i > 0 ? L"|" : L"") + static_cast<CTreeEntry*>(list.GetAt(i))->GetDisplayName();
    return names;
}
} // namespace

// The rows go down in order of precedence: the mark wins over a place under the project, that over
// a missing directory, and the colour counts last.
TEST_F(FolderTreeTest, TheTreeImageIsTheFirstRowThatApplies)
{
    struct Row
    {
        const char* what;
        bool underProject;
        bool directoryExists;
        int markiert;
        int checked;
        int aktuell;
        // Colours 0 to 3 have images of their own when the folder is current; 5 and -1 both fall
        // back to 12024. The row that is not current gets 12031 in spite of its colour 3.
        int farbe;
        UINT image;
    };
    const Row rows[] = {
        {"marked, whatever else", false, false, 1, 1, 0, 5, 12025},
        {"marked under the project", true, false, 1, 1, 1, 0, 12025},
        {"project, looked at, missing directory", true, false, 0, 1, 1, 0, 12026},
        {"project, not looked at, missing directory", true, false, 0, 0, 0, 2, 12027},
        {"missing directory", false, false, 0, 1, 0, 2, 12028},
        {"current, colour 0", false, true, 0, 0, 1, 0, 12030},
        {"not current", false, true, 0, 0, 0, 3, 12031},
        {"current, colour 1", false, true, 0, 0, 1, 1, 12032},
        {"current, colour 2", false, true, 0, 0, 1, 2, 12033},
        {"current, colour 3", false, true, 0, 0, 1, 3, 12034},
        {"current, colour 5", false, true, 0, 0, 1, 5, 12024},
        {"current, colour -1", false, true, 0, 0, 1, -1, 12024},
    };
    // Only "da" is created, so the name a row picks decides whether its directory exists.
    std::filesystem::create_directory(m_Folder / "da");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        COrdner* pFolder = AddFolder(row.directoryExists ? L"da" : L"fehlt");
        if (row.underProject)
        {
            // Only the parent link changes here; the archive's list still holds the folder. The
            // directory is then set outright to a path that does not exist.
            pFolder->SetParent(m_Document->GetProjekt());
            pFolder->Set_Verzeichnis(CString((m_Folder / "fehlt").c_str()));
        }
        pFolder->Setmarkiert(row.markiert);
        pFolder->SetCheckChildren_geschickt(row.checked);
        pFolder->Setaktuell(row.aktuell);
        pFolder->SetFarbe(row.farbe);
        EXPECT_EQ(pFolder->GetImageBitmap(), row.image);
        EXPECT_EQ(pFolder->GetImageIndex(), ApplicationImageIndex(row.image));
        // Without this check, the comparison above would also pass if both sides gave the same
        // negative index.
        EXPECT_GE(pFolder->GetImageIndex(), 0);
        // The parent matches the owning list again before the next row and before the fixture is
        // torn down.
        pFolder->SetParent(m_pArchive);
    }
}

TEST_F(FolderTest, ThePredecessorRunsOverBindersSubFoldersAndDocumentsAsOneSequence)
{
    COrdner folder;
    CTreeEntry* pFirstBinder = Add(folder.GetMappen(), new CStandIn(L"m1"));
    CTreeEntry* pSecondBinder = Add(folder.GetMappen(), new CStandIn(L"m2"));
    CTreeEntry* pFirstDocument = Add(folder.GetDokumente(), new CStandIn(L"d1"));
    Add(folder.GetDokumente(), new CStandIn(L"d2", 0));
    CTreeEntry* pLastDocument = Add(folder.GetDokumente(), new CStandIn(L"d3"));
    CStandIn stranger(L"fremd");

    EXPECT_EQ(folder.GetVisiblePredecessor(pFirstBinder), nullptr);
    EXPECT_EQ(folder.GetVisiblePredecessor(pSecondBinder), pFirstBinder);
    // The step crosses a list boundary: with no sub-folders yet, the entry before the first
    // document is the last binder.
    EXPECT_EQ(folder.GetVisiblePredecessor(pFirstDocument), pSecondBinder);
    EXPECT_EQ(folder.GetVisiblePredecessor(pLastDocument), pFirstDocument) << "a refused entry is passed over";
    // An entry in none of the lists counts as standing after the end, so it gets the last visible
    // entry.
    EXPECT_EQ(folder.GetVisiblePredecessor(&stranger), pLastDocument);

    // A refused sub-folder can still ask for its own predecessor, m2, but is passed over when d1
    // asks.
    CTreeEntry* pSubFolder = Add(folder.GetOrdnerList(), new CStandIn(L"o1", 0));
    EXPECT_EQ(folder.GetVisiblePredecessor(pSubFolder), pSecondBinder);
    EXPECT_EQ(folder.GetVisiblePredecessor(pFirstDocument), pSecondBinder);

    COrdner empty;
    EXPECT_EQ(empty.GetVisiblePredecessor(&stranger), nullptr);
}

// The order is case-sensitive, with B and Z before a, and a prefix comes first, as "a" before
// "ab". Where wchar_t has 32 bits, comparing its raw values would put U+1F600 last.
TEST_F(FolderTest, ShownNamesSortByUnsignedUtf16CodeUnits)
{
    // U+1F600 is the surrogate pair D83D DE00 and so comes before U+FF71, although its
    // code point is larger; "€" (U+20AC) lies above every signed 16-bit value of ASCII.
    const wchar_t* names[] = {L"ｱ", L"😀", L"b", L"€", L"ab", L"Ä", L"a", L"Z", L"B"};
    CObArray list;
    for (const wchar_t* name : names)
    {
        auto* pFolder = new COrdner; // deleted at the end
        pFolder->SetBezeichner(name);
        list.Add(pFolder);
    }
    ShellSortObArray(list, CompareShownNames);
    EXPECT_EQ(Names(list), CString(L"B|Z|a|ab|b|Ä|€|😀|ｱ"));
    // A CObArray does not delete its elements, and no record owns this list, so the loop must free
    // the folders once their names are read.
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        delete list.GetAt(i);
}

TEST_F(FolderTest, TheShownNameIsBezeichnerElsePfadAndComparesToMinusOneZeroOrOne)
{
    COrdner first;
    COrdner second;
    EXPECT_EQ(first.GetDisplayName(), CString());
    first.SetPfad(L"akte");
    EXPECT_EQ(first.GetDisplayName(), CString(L"akte"));
    second.SetBezeichner(L"akte");
    second.SetPfad(L"anders");
    EXPECT_EQ(second.GetDisplayName(), CString(L"akte"));
    // One name comes from Pfad and the other from Bezeichner; equal shown names compare as 0
    // whatever their source.
    EXPECT_EQ(CompareShownNames(&first, &second), 0);
    second.SetBezeichner(L"akten");
    EXPECT_EQ(CompareShownNames(&first, &second), -1);
    EXPECT_EQ(CompareShownNames(&second, &first), 1);
    second.SetBezeichner(L"Akte");
    // Lower-case "a" (97) lies above "A" (65), so "akte" sorts after "Akte".
    EXPECT_EQ(CompareShownNames(&first, &second), 1);
}
