// Marked documents moved into a folder: the question asked, the records' new parents,
// and the files and side files on disk, shown by a listing of the whole tree.
#include "ReconcileTestSupport.h"

#include "documents/Dokumentendatei.h"
#include "model/ErrorWindow.h"
#include "model/ProjectTreeView.h"
#include "model/TreeModelShell.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "support/core/CountingViewer.h"

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
// Records what the move asks of the tree view. `suspended` is a balance, not a count: it returns
// to zero only if each suspend is matched by a resume, also when the command ends through an
// exception.
class CPausingTreeView : public IProjectTreeView
{
public:
    CTreeEntry* GetCurrentEntry() override { return nullptr; }
    ITreeControl* GetTreeControl() override { return nullptr; }
    HTREEITEM FindItemOfEntry(CTreeEntry* pEntry) override
    {
        found.push_back(pEntry);
        // The handle only has to be non-null, since RefillItem merely stores it; the address of
        // `found` serves.
        return reinterpret_cast<HTREEITEM>(&found);
    }
    void RefillItem(HTREEITEM hItem) override { refilled.push_back(hItem); }
    void CollapseItem(HTREEITEM) override {}
    void CommitFormToEntry(int) override { ++commits; }
    void SuspendSelectionHandling() override { ++suspended; }
    void ResumeSelectionHandling() override { --suspended; }
    int commits = 0;
    int suspended = 0;
    std::vector<CTreeEntry*> found;
    std::vector<HTREEITEM> refilled;
};

// Registers itself as the tree model's shell for as long as it lives. It keeps plain pointers, so
// the document and the view must outlive it.
class CActiveProjectShell : public ITreeModelShell
{
public:
    CActiveProjectShell(CTreeDocument* pDocument, IProjectTreeView* pView) : m_pDocument(pDocument), m_pView(pView)
    {
        SetTreeModelShell(this);
    }
    ~CActiveProjectShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override {}
    CTreeDocument* GetActiveTreeDocument() override { return m_pDocument; }
    IProjectTreeView* GetActiveProjectTree() override { return m_pView; }

private:
    CTreeDocument* m_pDocument;
    IProjectTreeView* m_pView;
};

// Builds an archive with the folders "Quelle" and "Ziel", each with its directory on disk. Tests
// mark records in the source, call Move and compare three things: the listing from Files, the
// records' parents and the errors gathered in m_Errors.
class MoveMarkedTest : public ReconcileTest
{
protected:
    MoveMarkedTest() : m_Shell(m_Document.get(), &m_View)
    {
        g_Options.SetErweiterungen(L"*.tif;*.pdf");
        m_pSource = AddFolder(L"Quelle");
        m_pTarget = AddFolder(L"Ziel");
        MakeDirectory("Quelle");
        MakeDirectory("Ziel");
        // Keeps the messages for comparison. The lambda holds `this`, so the destructor has to
        // take it out again.
        SetErrorWindowShower(
            [this](const CString& message, const CString&)
            {
                m_Errors.push_back(message);
                return 1;
            });
    }
    ~MoveMarkedTest() override { SetErrorWindowShower(nullptr); }

    // `pList` has to be a list of `pParent`, since the record is attached to both and the list
    // then owns it. The record alone is made; a test that needs the file on disk calls MakeFile as
    // well.
    CDokumentendatei* AddMarked(CObArray* pList, CTreeEntry* pParent, const wchar_t* dateiname,
                                const wchar_t* bezeichnung = L"")
    {
        auto* pDocument = new CDokumentendatei; // owned by the list
        pDocument->SetDateiname(dateiname);
        pDocument->SetFieldText(L"Bezeichnung", bezeichnung);
        pDocument->SetMarkiert(1);
        CTreeEntry::AttachAsChild(pDocument, pList, pParent, 0);
        pDocument->SetDocument(m_Document.get());
        return pDocument;
    }
    CDokumentendatei* AddMarkedToSource(const wchar_t* dateiname, const wchar_t* bezeichnung = L"")
    {
        return AddMarked(m_pSource->GetDokumente(), m_pSource, dateiname, bezeichnung);
    }

    // The files below the tree, the folders' info files left out.
    std::set<std::string> Files() const
    {
        // A set puts the paths in order, so the listing does not depend on the order in which the
        // file system returns them. Only regular files count: an empty directory does not show.
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folder.Path()))
            if (entry.is_regular_file() && entry.path().filename() != "Ordner.inf")
                files.insert(std::filesystem::relative(entry.path(), m_Folder.Path()).string());
        return files;
    }

    // Runs the move; true when it ended through the user exception.
    bool Move()
    {
        try
        {
            m_pTarget->MoveMarkedHere();
        }
        catch (CUserException* pException)
        {
            // The exception arrives as a pointer, as MFC throws it, and whoever catches it must
            // release it with Delete.
            pException->Delete();
            return true;
        }
        return false;
    }

    CCountingViewer m_Viewer;
    // Declared before m_Shell, which receives its address in the constructor and is destroyed
    // first.
    CPausingTreeView m_View;
    CActiveProjectShell m_Shell;
    COrdner* m_pSource = nullptr;
    COrdner* m_pTarget = nullptr;
    std::vector<CString> m_Errors;
};
} // namespace

TEST_F(MoveMarkedTest, OneDocumentMovesWithoutAQuestionWithItsCompanionsPreviewAndAnswer)
{
    for (const char* name : {"Quelle/x.pdf", "Quelle/x.pdf_003", "Quelle/Preview_x.pdf", "Quelle/x.ki"})
        MakeFile(name);
    CDokumentendatei* pDocument = AddMarkedToSource(L"x.pdf");
    ScopedMessageBoxScript script;
    EXPECT_FALSE(Move());
    EXPECT_TRUE(script.Shown().empty());
    // One marked record takes four files along: the document, its numbered companion, the preview
    // with the name behind a prefix, and the .ki file, which shares only the stem.
    EXPECT_EQ(Files(), (std::set<std::string>{"Ziel/Preview_x.pdf", "Ziel/x.ki", "Ziel/x.pdf", "Ziel/x.pdf_003"}));
    EXPECT_EQ(pDocument->GetParent(), m_pTarget);
    EXPECT_EQ(m_pSource->GetDokumente()->GetSize(), 0);
    EXPECT_EQ(m_pTarget->GetDokumente()->GetSize(), 1);
    EXPECT_EQ(pDocument->GetMarkiert(), 0);
    // The form is committed once and the viewer releases once, for the whole command.
    EXPECT_EQ(m_View.commits, 1);
    EXPECT_EQ(m_Viewer.released, 1);
    // The target's item is filled anew.
    EXPECT_EQ(m_View.found, (std::vector<CTreeEntry*>{m_pTarget}));
    EXPECT_EQ(m_View.refilled.size(), 1u);
    EXPECT_EQ(m_View.suspended, 0);
}

TEST_F(MoveMarkedTest, ThreeDocumentsAskAndNoMovesNothing)
{
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
    {
        MakeFile(std::string("Quelle/") + name);
        AddMarkedToSource(FromUTF8(name));
    }
    const std::set<std::string> before = Files();
    // With more than one document marked the command asks, and the script answers no. The refusal
    // ends in the user exception, so Move returns true.
    ScopedMessageBoxScript script({IDNO});
    EXPECT_TRUE(Move());
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], L"3 Dokumente hierher verschieben?");
    EXPECT_EQ(m_Errors, (std::vector<CString>{L"Vorgang abgebrochen"}));
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(m_pSource->GetDokumente()->GetSize(), 3);
}

TEST_F(MoveMarkedTest, TwoFoldersAreNamedLineByLineAndAFolderWithADocumentIsRefused)
{
    m_pSource->SetBezeichner(L"A");
    m_pSource->Setmarkiert(1);
    COrdner* pOther = AddFolder(L"B");
    pOther->SetBezeichner(L"B");
    pOther->Setmarkiert(1);
    {
        ScopedMessageBoxScript script({IDNO});
        EXPECT_TRUE(Move());
        ASSERT_EQ(script.Shown().size(), 1u);
        // The archive's list holds the folders newest first.
        EXPECT_TRUE(script.Shown()[0] == L"\nOrdner: A\nOrdner: B hierher verschieben?" ||
                    script.Shown()[0] == L"\nOrdner: B\nOrdner: A hierher verschieben?")
            << ToUTF8(script.Shown()[0]);
    }
    // Both folders are still marked from the first part, so this document makes the selection a
    // mixed one.
    MakeFile("Quelle/x.pdf");
    AddMarkedToSource(L"x.pdf");
    // Drops the message left by the answer "no" above, so the comparison below sees this refusal
    // alone.
    m_Errors.clear();
    ScopedMessageBoxScript script;
    EXPECT_TRUE(Move());
    // The mixture is refused before any question is put.
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(m_Errors, (std::vector<CString>{L"Ordner und Dokumente bitte in zwei getrennten Schritten verschieben"}));
    EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/x.pdf"}));
}

TEST_F(MoveMarkedTest, AnImageMeetingATakenNameTakesTheNextNumberWithItsSideFiles)
{
    for (const char* name : {"Quelle/Bild0001.TIF", "Quelle/Bild0001.txt", "Quelle/Bild0001.doc", "Quelle/Bild0001.ki",
                             "Ziel/Bild0001.TIF"})
        MakeFile(name);
    // Starts the target's counter at a number whose name is already taken there. Bild0001.TIF
    // exists in "Ziel", so the move goes on to 2 and the image becomes Bild0002.TIF, with its
    // .txt, .doc and .ki files renumbered alike.
    m_pTarget->Setnachste_ID(1);
    CDokumentendatei* pDocument = AddMarkedToSource(L"Bild0001.TIF", L"Rechnung");
    EXPECT_FALSE(Move());
    EXPECT_EQ(Files(), (std::set<std::string>{"Ziel/Bild0001.TIF", "Ziel/Bild0002.TIF", "Ziel/Bild0002.doc",
                                              "Ziel/Bild0002.ki", "Ziel/Bild0002.txt"}));
    EXPECT_EQ(pDocument->GetFieldText(L"Dateiname"), L"Bild0002.TIF");
    // Only the file name changes; the title stays as it was.
    EXPECT_EQ(pDocument->GetFieldText(L"Bezeichnung"), L"Rechnung");
    EXPECT_EQ(pDocument->GetParent(), m_pTarget);
}

TEST_F(MoveMarkedTest, AFollowPagesFileFollowsAndThePageStaysUnderItsDocument)
{
    MakeFile("Quelle/Brief.pdf");
    MakeFile("Quelle/Seite2.pdf");
    CDokumentendatei* pDocument = AddMarkedToSource(L"Brief.pdf");
    // The page is neither marked nor in the source folder's list. Its file can move only because
    // its document does.
    auto* pPage = new CDokumentendatei; // owned by the follow-page list
    pPage->SetDateiname(L"Seite2.pdf");
    CTreeEntry::AttachAsChild(pPage, *pDocument->GetFolgeseitenMember(), pDocument, 0);
    EXPECT_FALSE(Move());
    EXPECT_EQ(Files(), (std::set<std::string>{"Ziel/Brief.pdf", "Ziel/Seite2.pdf"}));
    // The page's parent is still the document, so it reaches the new folder through it and does
    // not become an entry of its own there.
    EXPECT_EQ(pPage->GetParent(), pDocument);
    ASSERT_EQ(pDocument->GetFolgeseiten()->GetSize(), 1);
    EXPECT_EQ(pDocument->GetParent(), m_pTarget);
}

// A .pdf that meets a taken name is not renumbered as the image above was: the command stops. What
// was moved before that stays moved.
TEST_F(MoveMarkedTest, ATakenNameOfAnotherDocumentEndsTheCommandKeepingEarlierMovesAndCaches)
{
    MakeFile("Quelle/a.pdf");
    MakeFile("Quelle/x.pdf");
    MakeFile("Ziel/x.pdf");
    CDokumentendatei* pFirst = AddMarkedToSource(L"a.pdf");
    CDokumentendatei* pSecond = AddMarkedToSource(L"x.pdf");
    // The list holds the newest first; the walk meets them in list order.
    const bool aFirst = m_pSource->GetDokumente()->GetAt(0) == pFirst;
    ScopedMessageBoxScript script({IDYES});
    EXPECT_TRUE(Move());
    const CString taken = FromUTF8(m_Folder.Path()) + L"/Ziel/x.pdf";
    EXPECT_EQ(m_Errors, (std::vector<CString>{L"Datei " + taken + L" existiert bereits. Verschiebevorgang abgebrochen."}));
    EXPECT_EQ(pSecond->GetParent(), m_pSource);
    CObject* pFound = nullptr;
    if (aFirst)
    {
        EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/x.pdf", "Ziel/a.pdf", "Ziel/x.pdf"}));
        EXPECT_EQ(pFirst->GetParent(), m_pTarget);
        // The folders look documents up by file name in capitals, so "a.pdf" is found as "A.PDF".
        // The entry must have gone from the source's map to the target's along with the file.
        EXPECT_TRUE(m_pTarget->GetDocumentMap().Lookup(L"A.PDF", pFound));
        EXPECT_FALSE(m_pSource->GetDocumentMap().Lookup(L"A.PDF", pFound));
    }
    else
        EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/a.pdf", "Quelle/x.pdf", "Ziel/x.pdf"}));
    EXPECT_EQ(m_View.suspended, 0);
}

TEST_F(MoveMarkedTest, AFileThatCannotMoveKeepsItsRecordAndNamesTheFile)
{
    // No file is made for this record, so the move fails on disk. The record must then stay where
    // it was.
    CDokumentendatei* pDocument = AddMarkedToSource(L"fehlt.pdf");
    EXPECT_TRUE(Move());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_GE(m_Errors[0].Find(L"fehlt.pdf"), 0);
    EXPECT_EQ(pDocument->GetParent(), m_pSource);
    EXPECT_EQ(m_pSource->GetDokumente()->GetSize(), 1);
}

TEST_F(MoveMarkedTest, ANameLeadingOutOfItsDirectoryIsRefusedAndNothingMoves)
{
    // The file does exist where "Quelle/../fremd.pdf" leads, so the refusal comes from the name
    // and not from an absent file.
    MakeFile("fremd.pdf");
    CDokumentendatei* pDocument = AddMarkedToSource(L"../fremd.pdf");
    EXPECT_TRUE(Move());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(Files(), (std::set<std::string>{"fremd.pdf"}));
    EXPECT_EQ(pDocument->GetParent(), m_pSource);
}

TEST_F(MoveMarkedTest, WithoutAnActiveProjectTreeNothingHappens)
{
    MakeFile("Quelle/x.pdf");
    AddMarkedToSource(L"x.pdf");
    // Takes away the shell and with it the active tree. The command returns 0 without an exception
    // or a change.
    SetTreeModelShell(nullptr);
    EXPECT_EQ(m_pTarget->MoveMarkedHere(), 0);
    EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/x.pdf"}));
    // Puts back the registration the fixture made, before its destructors run.
    SetTreeModelShell(&m_Shell);
}

TEST_F(MoveMarkedTest, AFolderTakesItsWholeDirectoryAlong)
{
    MakeFile("Quelle/x.pdf");
    MakeFile("Quelle/Unter/y.pdf");
    // No record exists for either file. They follow because the directory moves as a whole.
    m_pSource->Setmarkiert(1);
    ScopedMessageBoxScript script({IDYES});
    EXPECT_FALSE(Move());
    EXPECT_EQ(Files(), (std::set<std::string>{"Ziel/Quelle/Unter/y.pdf", "Ziel/Quelle/x.pdf"}));
    EXPECT_EQ(m_pSource->GetParent(), m_pTarget);
    ASSERT_EQ(m_pTarget->GetOrdnerList()->GetSize(), 1);
    // The archive held "Quelle" and "Ziel"; after the move only "Ziel" is left at the top.
    EXPECT_EQ(m_pArchive->GetOrdnerList()->GetSize(), 1);
    EXPECT_EQ(m_pSource->Getmarkiert(), 0);
}

TEST_F(MoveMarkedTest, AFolderMovedIntoItsOwnSubFolderIsSkipped)
{
    MakeFile("Ziel/x.pdf");
    COrdner* pInner = AddFolder(L"Innen", m_pTarget);
    m_pTarget->Setmarkiert(1);
    const std::set<std::string> before = Files();
    ScopedMessageBoxScript script({IDYES});
    // Called directly, because Move always aims at m_pTarget. The result is not 0 and no exception
    // comes: the folder is passed over and the command still counts as carried out.
    EXPECT_FALSE(pInner->MoveMarkedHere() == 0);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(m_pTarget->GetParent(), m_pArchive);
    EXPECT_EQ(pInner->GetParent(), m_pTarget);
}

TEST_F(MoveMarkedTest, AFolderBesideASameNamedDirectoryIsRefusedAndBothTreesStayWhole)
{
    MakeFile("Quelle/x.pdf");
    // This directory has no folder record, so the clash shows only on disk. The two directories
    // must not be merged.
    MakeFile("Ziel/Quelle/y.pdf");
    m_pSource->Setmarkiert(1);
    ScopedMessageBoxScript script({IDYES});
    EXPECT_TRUE(Move());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/x.pdf", "Ziel/Quelle/y.pdf"}));
    EXPECT_EQ(m_pSource->GetParent(), m_pArchive);
}

TEST_F(MoveMarkedTest, AFolderDirectoryNameLeadingOutOfTheTargetIsRefused)
{
    MakeFile("Quelle/x.pdf");
    // Seen from "Ziel", this Pfad leads back out to "Quelle" itself.
    m_pSource->SetPfad(L"../Quelle");
    m_pSource->Setmarkiert(1);
    ScopedMessageBoxScript script({IDYES});
    EXPECT_TRUE(Move());
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_EQ(Files(), (std::set<std::string>{"Quelle/x.pdf"}));
}

// A rename cannot cross file systems, so the directory has to be copied and then removed. The test
// reaches that path only if the usual scratch folder does not lie on /dev/shm itself.
TEST_F(MoveMarkedTest, AFolderMovedToAnotherFileSystemIsCopiedThenDeleted)
{
    ASSERT_TRUE(std::filesystem::is_directory("/dev/shm"));
    // Optional, so that the folder can be made inside the block while TMPDIR is changed and still
    // live until the end of the test.
    std::optional<CScratchFolder> memory;
    {
        const char* tmp = std::getenv("TMPDIR");
        // Copied, because setenv may invalidate the text that getenv returned.
        const std::string saved = tmp != nullptr ? tmp : "";
        setenv("TMPDIR", "/dev/shm", 1);
        memory.emplace();
        // An unset variable is unset again, not left empty, so later scratch folders land where
        // they did before.
        if (tmp != nullptr)
            setenv("TMPDIR", saved.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    const CScratchFolder& other = *memory;
    ASSERT_FALSE(other.Path().empty());
    // A top folder of the project whose directory lies on the memory file system.
    auto* pTop = new COrdner; // owned by the project's list
    pTop->Set_Verzeichnis(CDirectory(FromUTF8(other.Path())));
    pTop->SetPfad(L"Anderswo");
    CTreeEntry::AttachAsChild(pTop, *m_Document->GetProjekt()->GetVerzeichnisseMember(), m_Document->GetProjekt(), 0);
    pTop->SetDocument(m_Document.get());
    MakeFile("Quelle/x.pdf");
    MakeFile("Quelle/Unter/y.pdf");
    m_pSource->Setmarkiert(1);
    ScopedMessageBoxScript script({IDYES});
    // The target is pTop, so Move cannot be used. A result other than 0 means the command went
    // through.
    EXPECT_FALSE(pTop->MoveMarkedHere() == 0);
    EXPECT_TRUE(m_Errors.empty());
    // The source goes only once the copy is there; the next two checks find both levels of it at
    // the target.
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "Quelle"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(other.Path()) / "Quelle/x.pdf"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(other.Path()) / "Quelle/Unter/y.pdf"));
    EXPECT_EQ(m_pSource->GetParent(), pTop);
}
