// New folders below, beside and on the level of a folder, with their directories.

#include "ReconcileTestSupport.h"

#include "folders/FolderNamePrompt.h"
#include "model/UpWalkVisitors.h"

#include <filesystem>

// Creates folders next to existing ones and checks the parent's list, the names and the
// directories on disk. One way sends a visitor up from a sibling; the other is
// CreateParallelFolder, which asks a prompt callback for a designation and a path. Answer
// registers a fixed reply for that prompt, and the destructor clears it because the callback is
// global and would reach into later tests.
class NewFoldersTest : public ReconcileTest
{
protected:
    ~NewFoldersTest() override { SetFolderNamePrompt({}); }

    void Answer(const CString& bezeichner, const CString& pfad)
    {
        // The strings are captured by value, since the callback runs after Answer has returned. A
        // later call replaces the earlier reply.
        SetFolderNamePrompt(
            [bezeichner, pfad](CString& b, CString& p)
            {
                b = bezeichner;
                p = pfad;
                return TRUE;
            });
    }
};

TEST_F(NewFoldersTest, OnTheSameLevelTheNextLeadingNumber)
{
    COrdner* pParent = AddFolder(L"Akten");
    for (const wchar_t* name : {L"01 Eingang", L"02 Ablage", L"Sonstiges"})
        AddFolder(L"", pParent)->SetBezeichner(name);
    CttNewOrdnerOnSameLevel walk;
    // The walk starts at the sibling without a number. The highest leading number on the level is
    // 02, so the new folder is named 03.
    FolderAt(pParent->GetOrdnerList(), 2)->AcceptToTop(&walk);
    ASSERT_EQ(pParent->GetOrdnerList()->GetSize(), 4);
    EXPECT_EQ(FolderAt(pParent->GetOrdnerList(), 3)->GetBezeichner(), L"03");

    COrdner* pOther = AddFolder(L"Andere");
    AddFolder(L"", pOther)->SetBezeichner(L"Sonstiges");
    // The same visitor is used again and must not carry its number over: no sibling here has one,
    // so counting starts at 01.
    FolderAt(pOther->GetOrdnerList(), 0)->AcceptToTop(&walk);
    EXPECT_EQ(FolderAt(pOther->GetOrdnerList(), 1)->GetBezeichner(), L"01");
}

TEST_F(NewFoldersTest, ASubFolderTakesItsDirectoryNameFromTheDesignation)
{
    MakeDirectory("Akten");
    COrdner* pParent = AddFolder(L"Akten");
    COrdner* pSibling = AddFolder(L"Alt", pParent);
    // Below a folder the typed path is ignored and the directory name comes from the designation,
    // with the space turned into an underscore.
    Answer(L"Rechnungen 2024", L"abc");
    pSibling->CreateParallelFolder();
    ASSERT_EQ(pParent->GetOrdnerList()->GetSize(), 2);
    COrdner* pNew = FolderAt(pParent->GetOrdnerList(), 1);
    EXPECT_EQ(pNew->GetPfad(), L"Rechnungen_2024");
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Akten/Rechnungen_2024/Ordner.inf"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Akten/abc"));
}

TEST_F(NewFoldersTest, AnEmptyPfadFollowsTheDesignationInAscii)
{
    COrdner* pFolder = AddFolder(L"");
    pFolder->SetBezeichner(L"Übersicht");
    // Asking for the directory is enough to derive a name from the designation, with Ü written as
    // Ue.
    EXPECT_EQ(CString(pFolder->GetDirectory().GetPathWithoutBackslash()), FromUTF8(m_Folder / "Uebersicht"));
    EXPECT_EQ(pFolder->GetPfad(), L"Uebersicht");
    // Working out the name does not create the directory.
    EXPECT_TRUE(pFolder->IsDirectoryMissing());
}

TEST_F(NewFoldersTest, AParallelFolderInAnArchiveTakesOnlyAPlainNameInside)
{
    COrdner* pFolder = AddFolder(L"Akten");
    // A path that climbs up, contains a separator or is just ".." must add no folder, so the
    // archive keeps only Akten.
    for (const wchar_t* refused : {L"../Draussen", L"a/b", L".."})
    {
        Answer(L"Fremd", refused);
        pFolder->CreateParallelFolder();
        EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1) << ToUTF8(refused);
    }
    // Directly in an archive the typed path is used as it stands, so the directory is Neu although
    // the designation is Neue Akten.
    Answer(L"Neue Akten", L"Neu");
    pFolder->CreateParallelFolder();
    ASSERT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 2);
    EXPECT_EQ(FolderAt(m_pArchive->GetOrdnerList(), 1)->GetPfad(), L"Neu");
    EXPECT_EQ(FolderAt(m_pArchive->GetOrdnerList(), 1)->GetBezeichner(), L"Neue Akten");
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "Neu/Ordner.inf"));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "../Draussen"));
}
