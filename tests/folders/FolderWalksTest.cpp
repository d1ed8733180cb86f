// The folder's answers to walks up and down the tree.

#include "ReconcileTestSupport.h"

#include "folders/FolderVisitors.h"
#include "folders/SearchResultRows.h"
#include "model/DocumentVisitors.h"
#include "model/TreeStructureVisitors.h"
#include "model/UpWalkVisitors.h"
#include "project/FolderListRows.h"

#include <vector>

// The inner folder does not set Erfassen_mit___, so the walk passes it by, and its own value 0 for
// inserting at the top does not count. All three answers come from the outer folder.
TEST_F(ReconcileTest, NewDocumentRulesComeFromTheNearestFolderWithRules)
{
    COrdner* pOuter = AddFolder(L"Aussen");
    pOuter->SetErfassen_mit___(1);
    pOuter->Setoben_einfugen(1);
    pOuter->SetScan_Datum_ubernehmen(1);
    COrdner* pInner = AddFolder(L"Innen", pOuter);
    pInner->Setoben_einfugen(0);
    CttNewDocumentRules rules;
    pInner->AcceptToTop(&rules);
    EXPECT_EQ(rules.Found, 1);
    EXPECT_EQ(rules.InsertAtTop, 1);
    EXPECT_EQ(rules.TakeScanDate, 1);
}

// Unlike the rules for new documents, this walk takes the first folder's answer even if it is a
// refusal: the inner folder keeps its default of 0 and the permission further out is not reached.
TEST_F(ReconcileTest, DragDropAllowedStopsAtTheNearestFolder)
{
    COrdner* pOuter = AddFolder(L"Aussen");
    pOuter->SetAllowDocumentsMoveFromThisFolder_DragDrop(1);
    COrdner* pInner = AddFolder(L"Innen", pOuter);
    CttDragDropAllowed allowed;
    pInner->AcceptToTop(&allowed);
    EXPECT_EQ(allowed.GetResult(), 0);
}

// The walk starts with the folder it is called on, so 3 becomes 2 there. A counter at 0 stays 0
// and does not end the walk: the outermost still goes from 5 to 4.
TEST_F(ReconcileTest, DecrementIdLowersEveryFolderAboveButNotBelowZero)
{
    COrdner* pOne = AddFolder(L"Eins");
    COrdner* pTwo = AddFolder(L"Zwei", pOne);
    COrdner* pThree = AddFolder(L"Drei", pTwo);
    pOne->Setnachste_ID(5);
    pTwo->Setnachste_ID(0);
    pThree->Setnachste_ID(3);
    CDecrementId decrement;
    pThree->AcceptToTop(&decrement);
    EXPECT_EQ(pOne->Getnachste_ID(), 4);
    EXPECT_EQ(pTwo->Getnachste_ID(), 0);
    EXPECT_EQ(pThree->Getnachste_ID(), 2);
}

TEST_F(ReconcileTest, CheckChildrenSkipsAReconciledTopFolderButVisitsItsChildren)
{
    MakeFile("Oben.pdf");
    MakeFile("Unter/Unten.pdf");
    CProjekt* pProjekt = m_Document->GetProjekt();
    auto* pTop = new COrdner; // owned by the project's list
    // The top folder's directory is the scratch folder itself, so Oben.pdf is its own file and
    // Unten.pdf belongs to the child.
    pTop->Set_Verzeichnis(CDirectory(FromUTF8(m_Folder.Path())));
    pTop->SetPfad(L"Oben");
    // The flag marks the top folder as already reconciled; the first walk must leave its documents
    // alone and still go down to "Unter".
    pTop->SetCheckChildren_geschickt(1);
    CTreeEntry::AttachAsChild(pTop, *pProjekt->GetVerzeichnisseMember(), pProjekt, 0);
    auto* pChild = new COrdner; // owned by the top folder's list
    pChild->SetPfad(L"Unter");
    CTreeEntry::AttachAsChild(pChild, *pTop->GetOrdnerMember(), pTop, 0);
    ASSERT_TRUE(pTop->IsTopFolder());

    CCheckChildren walk;
    pTop->Accept(&walk);
    EXPECT_FALSE(pTop->HasDokumente());
    EXPECT_EQ(pChild->GetDokumente()->GetSize(), 1);

    // With the flag cleared, the same walk compares the top folder too and finds Oben.pdf.
    pTop->SetCheckChildren_geschickt(0);
    pTop->Accept(&walk);
    EXPECT_EQ(pTop->GetDokumente()->GetSize(), 1);
}

// Both walks climb from the innermost folder, so each name has to go in front of those gathered
// before. The first chain uses Pfad; the second prefers Bezeichner, which turns "Archiv2024" into
// "Jahr 2024", and falls back to Pfad for "Rechnungen".
TEST_F(ReconcileTest, NameChainsPutTheOutermostFirst)
{
    m_pArchive->SetBezeichnung(L"Ablage");
    COrdner* pYear = AddFolder(L"Archiv2024");
    pYear->SetBezeichner(L"Jahr 2024");
    COrdner* pBills = AddFolder(L"Rechnungen", pYear);
    CttOrdnername names;
    pBills->AcceptToTop(&names);
    EXPECT_EQ(names.GetNames(), L"Ablage, Archiv2024, Rechnungen");
    CttOrdnerinfo info;
    pBills->AcceptToTop(&info);
    EXPECT_EQ(info.GetInfo(), L"Ablage, Jahr 2024, Rechnungen");
}

class SearchRowsTest : public ReconcileTest
{
protected:
    SearchRowsTest()
    {
        // A row is kept as "text|path"; the other arguments are dropped. Both receivers hold this
        // and must be unset in the destructor.
        SetSearchResultRowReceiver([this](const CString&, const CString& text, const CString& pfad, const CString&,
                                          CTreeEntry*) { m_SearchRows.push_back(text + L"|" + pfad); });
        SetFolderListRowReceiver([this](CTreeEntry*, const CString& text) { m_FolderRows.push_back(text); });
    }
    ~SearchRowsTest() override
    {
        SetSearchResultRowReceiver({});
        SetFolderListRowReceiver({});
    }

    void Search()
    {
        CspUpdateSearchInfo search;
        // In mode 2 the walk reports folders with an umlaut in their path.
        search.SetMode(2);
        m_pArchive->Accept(&search);
        CspUpdateSearchInfoFolder folders;
        // The filter lacks the first letters on purpose, so it matches both "Übersicht" and
        // "Uebersicht".
        folders.SetFilter(L"bersicht");
        m_pArchive->Accept(&folders);
    }

    std::vector<CString> m_SearchRows;
    std::vector<CString> m_FolderRows;
};

TEST_F(SearchRowsTest, TheUmlautCheckListsOnlyPathsWithUmlauts)
{
    m_pArchive->SetBezeichnung(L"Ablage");
    AddFolder(L"Übersicht");
    AddFolder(L"Uebersicht");
    Search();
    ASSERT_EQ(m_SearchRows.size(), 1u);
    EXPECT_EQ(m_SearchRows[0], L"Achtung: Umlaut im Pfadnamen|Übersicht");
    ASSERT_EQ(m_FolderRows.size(), 2u);
    // The folder's name is followed by its chain in brackets, outermost first.
    EXPECT_EQ(m_FolderRows[0], L"Übersicht (Ablage, Übersicht)");
}

// Both folders match the filter, and the child's path holds an umlaut, so without the flag on the
// parent there would be rows in both lists.
TEST_F(SearchRowsTest, AFolderLeftOutOfSearchesHidesItsSubtree)
{
    COrdner* pHidden = AddFolder(L"Privat");
    pHidden->SetNicht_bei_der_Suche_einbeziehen(1);
    pHidden->SetBezeichner(L"Übersicht privat");
    AddFolder(L"Übersicht", pHidden);
    Search();
    EXPECT_TRUE(m_SearchRows.empty());
    EXPECT_TRUE(m_FolderRows.empty());
}
