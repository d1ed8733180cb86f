// The binder's and the entry's commands: paste order, the take-over of marked
// documents with the delayed folder notice, the delete with its two texts, and the
// last-binder reference.
#include "BinderTestSupport.h"

#include "../platform/MemoryOleClipboard.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/jobs/Thread.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/DocumentVisitors.h"
#include "model/LastBinder.h"
#include "model/UpWalkVisitors.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"

namespace
{
// Stands in for the binders' parent: counts the folder notices that reach it.
class CRecordingParent : public CTreeEntry
{
public:
    // Only an enabled visitor of the folder-changed kind is counted; others pass without effect.
    // The base class is not called, so the walk upwards is not carried on from here.
    int AcceptToTop(CToTop* pVisitor) override
    {
        if (EnabledVisitorOfKind<CttOrdnerChanged>(pVisitor) != nullptr)
            ++FolderNotices;
        return 1;
    }
    int FolderNotices = 0;
};

// Stands in for the document record: a marked one answers the take-over with an entry
// of its name and file and loses its mark.
class CFakeDocument : public CTreeEntry
{
public:
    CFakeDocument(const CString& name, const CString& path, int marked) : m_Name(name), m_Path(path)
    {
        m_Marked = marked;
    }
    // The take-over is answered first, and the visitor then goes to the base class in every case,
    // so other visitors meet an ordinary tree entry.
    int Accept(CSpider* pVisitor) override
    {
        auto* pTakeOver = EnabledVisitorOfKind<CspCreateMappeItemFromMarkedDocument>(pVisitor);
        if (pTakeOver != nullptr && m_Marked)
        {
            auto* pEntry = new CMappeneintrag; // the binder's
            pEntry->SetBezeichnung(m_Name);
            pEntry->SetDateiname(m_Path);
            pEntry->AfterRead();
            // The visitor brings both the list and the binder, so the entry lands in the binder
            // that started the walk. Entries are added as the documents are visited, which makes
            // their order the walk's order.
            CTreeEntry::AttachAsChild(pEntry, pTakeOver->BinderEntries, pTakeOver->GetBinder(), 1);
            // Clearing the mark keeps a second walk from adding the same document again.
            m_Marked = 0;
        }
        return CTreeEntry::Accept(pVisitor);
    }

private:
    CString m_Name;
    CString m_Path;
};

class BinderCommandsTest : public FolderTreeTest
{
protected:
    BinderCommandsTest() { ConnectMessageBoxToStringTable(); }
    ~BinderCommandsTest() override
    {
        // The thread count and the job list are global. A count left at 1 or a notice still queued
        // would reach into the next test.
        g_nRunningThreads = 0;
        GetJobList().RemoveAllJobs();
    }

    // Index 0 attaches at the end, so binders stand in the order of the calls. The returned
    // pointer does not own the binder: its list's parent does, except under CRecordingParent,
    // where the test has to delete it.
    CMappe* AddBinder(const CString& name, CObArray* pList, CTreeEntry* pParent)
    {
        auto* pBinder = new CMappe; // the list's
        pBinder->SetBezeichnung(name);
        CTreeEntry::AttachAsChild(pBinder, pList, pParent, 0);
        pBinder->SetDocument(m_Document.get());
        return pBinder;
    }

    // Puts the record's clipboard text on the memory clipboard.
    void Copied(CTreeEntry& record) { record.Copy(); }

    static std::vector<CString> Names(CObArray* pList)
    {
        std::vector<CString> names;
        for (INT_PTR i = 0; i < pList->GetSize(); ++i)
            names.push_back(static_cast<CTreeEntry*>(pList->GetAt(i))->GetDisplayName());
        return names;
    }

    // Ticks of the main window's timer, each running the due job at the list's
    // round-robin place, enough to go once around the jobs the project queued.
    static void RunDueJobs()
    {
        // Each tick runs at most the one job whose turn it is, so a single call could miss a due
        // notice behind other queued jobs.
        for (int tick = 0; tick < 20; ++tick)
            GetJobList().ProcessNextJob();
    }

    CMemoryOleClipboard m_Clipboard;
    CUiThreadScope m_UiThread;
};

using NameList = std::vector<CString>;
} // namespace

TEST_F(BinderCommandsTest, PastingAfterTheSecondOfThreeBindersPutsTheNewOneThird)
{
    CObArray* pList = m_pArchive->GetMappen();
    AddBinder(L"1", pList, m_pArchive);
    CMappe* pSecond = AddBinder(L"2", pList, m_pArchive);
    AddBinder(L"3", pList, m_pArchive);
    // This binder only supplies the clipboard text. It never joins the list; the paste makes a new
    // binder, which is checked below.
    CMappe source;
    source.SetBezeichnung(L"neu");
    Copied(source);

    // An unknown command also returns 0, as the menu test shows, so the result says nothing about
    // success; the list has to be looked at.
    EXPECT_EQ(pSecond->OnCommand(ID_MAPPE_EINFUEGEN), 0);
    EXPECT_EQ(Names(pList), (NameList{L"1", L"2", L"neu", L"3"}));
    auto* pNew = static_cast<CMappe*>(pList->GetAt(2));
    EXPECT_EQ(pNew->GetParent(), m_pArchive);
    EXPECT_EQ(pNew->GetParentArray(), pList);
    EXPECT_EQ(pNew->GetDocument(), m_Document.get());
}

TEST_F(BinderCommandsTest, ABinderNotFoundInItsListTakesThePastedOneAtTheFront)
{
    CObArray* pList = m_pArchive->GetMappen();
    AddBinder(L"1", pList, m_pArchive);
    CMappe* pOutside = AddBinder(L"draussen", pList, m_pArchive);
    pList->RemoveAt(1); // still names the list, but is no longer in it
    CMappe source;
    source.SetBezeichnung(L"neu");
    Copied(source);

    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    // The paste is called directly here, and unlike OnCommand it reports success, with 1.
    EXPECT_EQ(pOutside->PasteFromDataObject(&clipboard, 0, nullptr), 1);
    EXPECT_EQ(Names(pList), (NameList{L"neu", L"1"}));
    // Taken out of the list above, this binder has no owner left to free it.
    delete pOutside;
}

TEST_F(BinderCommandsTest, AnEntryPastedOntoAnEntryBecomesItsNextSibling)
{
    CMappe* pBinder = AddBinder(L"Mappe", m_pArchive->GetMappen(), m_pArchive);
    CMappeneintrag* pFirst = AppendEntry(*pBinder, NewEntry(1, L"A", L"", L"/a.tif"));
    AppendEntry(*pBinder, NewEntry(2, L"B", L"", L"/b.tif"));
    // AddBinder set the document while the binder was still empty, so it is set once more now that
    // the entries are in.
    pBinder->SetDocument(m_Document.get());
    // The source is attached to no binder, so the test owns it.
    std::unique_ptr<CMappeneintrag> pSource(NewEntry(3, L"neu", L"", L"/neu.pdf"));
    Copied(*pSource);

    pFirst->OnCommand(ID_MAPPENEINTRAG_EINFUEGEN);
    EXPECT_EQ(Names(pBinder->GetMappeneintraege()), (NameList{L"A", L"neu", L"B"}));
    EXPECT_EQ(EntryAt(*pBinder, 1)->GetDateiname(), CString(L"/neu.pdf"));
    EXPECT_EQ(EntryAt(*pBinder, 1)->GetParent(), pBinder);
    // A binder on the clipboard is no entry.
    Copied(*pBinder);
    // The refusal shows in the size, which stays at the 3 entries of the first paste.
    pFirst->OnCommand(ID_MAPPENEINTRAG_EINFUEGEN);
    EXPECT_EQ(pBinder->GetMappeneintraege()->GetSize(), 3);
}

TEST_F(BinderCommandsTest, TheBinderAnswersThePasteProbeOfAFolderAndOfItself)
{
    COrdner* pFolder = AddFolder(L"Akten");
    CMappe* pBinder = AddBinder(L"Mappe", pFolder->GetMappen(), pFolder);
    CMappe source;
    Copied(source);
    COleDataObject clipboard;
    ASSERT_TRUE(clipboard.AttachClipboard());
    EXPECT_EQ(pFolder->CanPaste(&clipboard, 0), 1);
    EXPECT_EQ(pBinder->CanPaste(&clipboard, 0), 1);
    CMappeneintrag entry;
    // The data object stays attached while the clipboard gets a new text, so the last probe relies
    // on it seeing the entry and no longer the binder.
    Copied(entry);
    EXPECT_EQ(pBinder->CanPaste(&clipboard, 0), 0);
}

TEST_F(BinderCommandsTest, TakingOverMarkedDocumentsAddsEntriesInWalkOrderAndTellsTheFolderASecondLater)
{
    COrdner* pFirstFolder = AddFolder(L"eins");
    COrdner* pSecondFolder = AddFolder(L"zwei");
    auto* pA = new CFakeDocument(L"A", L"/eins/A.tif", 1); // the folder's
    auto* pB = new CFakeDocument(L"B", L"/zwei/B.pdf", 1); // the folder's
    auto* pC = new CFakeDocument(L"C", L"/zwei/C.tif", 0); // the folder's
    CObArray* pFirstDocuments = pFirstFolder->GetDokumente();
    CObArray* pSecondDocuments = pSecondFolder->GetDokumente();
    CTreeEntry::AttachAsChild(pA, pFirstDocuments, pFirstFolder, 0);
    // C goes in before B, so the walk meets A, C, B. C is not marked and adds nothing, which
    // leaves alt, A, B in the binder.
    CTreeEntry::AttachAsChild(pC, pSecondDocuments, pSecondFolder, 0);
    CTreeEntry::AttachAsChild(pB, pSecondDocuments, pSecondFolder, 0);
    CRecordingParent parent;
    CObArray parentList;
    CObArray* pParentList = &parentList;
    // The binder hangs under the recording parent, outside the archive, and still has to collect
    // the marked documents from the archive's folders.
    CMappe* pBinder = AddBinder(L"Mappe", pParentList, &parent);
    AppendEntry(*pBinder, NewEntry(1, L"alt", L"", L"/alt.jpg"));
    // Starting from 1 shows that the command sets the tab back to 0.
    g_MappeneintragFormTab = 1;

    pBinder->OnCommand(ID_MAPPE_MARKIERTE_UEBERNEHMEN);
    EXPECT_EQ(Names(pBinder->GetMappeneintraege()), (NameList{L"alt", L"A", L"B"}));
    EXPECT_EQ(EntryAt(*pBinder, 2)->GetDateiname(), CString(L"/zwei/B.pdf"));
    EXPECT_EQ(EntryAt(*pBinder, 2)->GetParent(), pBinder);
    EXPECT_EQ(pA->GetMarked(), 0);
    EXPECT_EQ(pB->GetMarked(), 0);
    EXPECT_EQ(g_MappeneintragFormTab, 0);

    EXPECT_EQ(parent.FolderNotices, 0);
    // The limit is tested from both sides: at 999 nothing may arrive, at 999 + 1 = 1000 the notice
    // is due.
    m_Clock.Advance(999);
    RunDueJobs();
    EXPECT_EQ(parent.FolderNotices, 0);
    m_Clock.Advance(1);
    RunDueJobs();
    EXPECT_EQ(parent.FolderNotices, 1);
    // Two entries were added but only one notice came, and 5000 more must not bring another: the
    // job runs once and does not repeat.
    m_Clock.Advance(5000);
    RunDueJobs();
    EXPECT_EQ(parent.FolderNotices, 1);
    EXPECT_EQ(pC->GetMarked(), 0);
    delete pBinder; // the recording parent does not own its list
}

TEST_F(BinderCommandsTest, WorkersRunningThroughBothWaitsShowTheFirstTextAndKeepTheBinder)
{
    // The loop is given the test's clock, so the command's waits do not depend on real time.
    CFakeUiLoop loop(m_Clock, nullptr);
    CMappe* pBinder = AddBinder(L"Mappe", m_pArchive->GetMappen(), m_pArchive);
    g_nRunningThreads = 1;
    // Yes is scripted, but the only box shown is the refusal. The question is never asked, and the
    // binder stays although Yes was ready.
    ScopedMessageBoxScript script({IDYES});
    pBinder->OnCommand(ID_MAPPE_LOESCHEN);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0], CString(L"Eintrag kann nicht gelöscht werden"));
    EXPECT_EQ(m_pArchive->GetMappen()->GetSize(), 1);
}

TEST_F(BinderCommandsTest, TheQuestionDecidesAndYesRemovesTheBinderAndTheLastBinderReference)
{
    CMappe* pBinder = AddBinder(L"Mappe", m_pArchive->GetMappen(), m_pArchive);
    // This notice makes the binder the last binder, the reference that the deletion must clear
    // later.
    pBinder->NotifyContentChanged();
    EXPECT_EQ(GetLastBinder(), pBinder);
    {
        // The inner block ends this script before the next one is set up, so the two answers
        // cannot mix.
        ScopedMessageBoxScript script({IDNO});
        pBinder->OnCommand(ID_MAPPE_LOESCHEN);
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Eintrag wirklich löschen?"));
        // The mask keeps only the bits for the set of buttons; an icon or default button in the
        // type does not disturb the comparison.
        EXPECT_EQ(script.ShownTypes()[0] & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(m_pArchive->GetMappen()->GetSize(), 1);
    }
    ScopedMessageBoxScript script({IDYES});
    // After Yes the binder is out of the archive's list, so pBinder must not be used from here on.
    // A last-binder reference that survived would point to it as well.
    pBinder->OnCommand(ID_MAPPE_LOESCHEN);
    EXPECT_EQ(m_pArchive->GetMappen()->GetSize(), 0);
    EXPECT_EQ(GetLastBinder(), nullptr);
}

TEST_F(BinderCommandsTest, AnEntryIsDeletedAfterTheSameQuestionAndItsBinderTellsTheFolderLater)
{
    CRecordingParent parent;
    CObArray parentList;
    CObArray* pParentList = &parentList;
    // The recording parent does not own its list, so the test holds the binder. Declared after the
    // parent and the list, it is destroyed before both.
    std::unique_ptr<CMappe> pBinder(AddBinder(L"Mappe", pParentList, &parent));
    CMappeneintrag* pEntry = AppendEntry(*pBinder, NewEntry(1, L"A", L"", L"/a.tif"));
    pBinder->SetDocument(m_Document.get());
    ScopedMessageBoxScript script({IDYES});
    pEntry->OnCommand(ID_MAPPENEINTRAG_LOESCHEN);
    EXPECT_FALSE(pBinder->HasMappeneintraege());
    // The entry is already gone while the parent has heard nothing: the deletion acts at once, and
    // only the notice to the folder waits for the delay.
    EXPECT_EQ(parent.FolderNotices, 0);
    m_Clock.Advance(MappeFolderNoticeDelayMs);
    RunDueJobs();
    EXPECT_EQ(parent.FolderNotices, 1);
}

TEST_F(BinderCommandsTest, DeletingAFolderClearsTheLastBinderReferenceOfABinderInIt)
{
    COrdner* pFolder = AddFolder(L"Akten");
    CMappe* pBinder = AddBinder(L"Mappe", pFolder->GetMappen(), pFolder);
    pBinder->NotifyContentChanged();
    EXPECT_EQ(GetLastBinder(), pBinder);
    // The binder goes with its folder without its own delete command running, so the reference has
    // to be cleared on this path too.
    ASSERT_EQ(pFolder->Delete(), 1);
    EXPECT_EQ(GetLastBinder(), nullptr);
}

TEST_F(BinderCommandsTest, TheMenusCarryTheirCommandsEnabled)
{
    CMappe* pBinder = AddBinder(L"Mappe", m_pArchive->GetMappen(), m_pArchive);
    CMenu* pMenu = pBinder->GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    // The commands do not stand in the menu itself but in the popup at its first position, whose
    // caption is checked below.
    CMenu* pPopup = pMenu->GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    CString text;
    pMenu->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString(L"&Popupmenü"));
    // The order matters, since each number is compared with the menu item at the same position.
    const UINT binderCommands[] = {12571, 12572, 12573, 12574, 12575};
    ASSERT_EQ(pPopup->GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(pPopup->GetMenuItemID(i), binderCommands[i]);
        EXPECT_EQ(pPopup->GetMenuState(binderCommands[i], MF_BYCOMMAND) & MF_GRAYED, 0u);
    }
    pPopup->GetMenuString(12574, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString(L"Markierte Dokumente übernehmen"));
    CMappeneintrag* pEntry = AppendEntry(*pBinder, NewEntry(1, L"A", L"", L"/a.tif"));
    CMenu* pEntryMenu = pEntry->GetContextMenu();
    ASSERT_NE(pEntryMenu, nullptr);
    ASSERT_EQ(pEntryMenu->GetSubMenu(0)->GetMenuItemCount(), 3);
    // The entry's three commands have consecutive numbers, 12582 to 12584.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pEntryMenu->GetSubMenu(0)->GetMenuItemID(i), static_cast<UINT>(12582 + i));
    EXPECT_EQ(pBinder->OnCommand(4711), 0);
}

TEST_F(BinderCommandsTest, ABinderTellsTheFolderAtOnceAndAnEntryASecondLater)
{
    CRecordingParent parent;
    CObArray parentList;
    CObArray* pParentList = &parentList;
    std::unique_ptr<CMappe> pBinder(AddBinder(L"Mappe", pParentList, &parent));
    CMappeneintrag* pEntry = AppendEntry(*pBinder, NewEntry(1, L"A", L"", L"/a.tif"));
    // The two paths differ in timing: the binder's own change reaches the parent inside this call,
    // giving 1, while the entry's change leaves the count at 1 until the delay has passed and the
    // job has run, giving 2.
    pBinder->NotifyChanged(nullptr);
    EXPECT_EQ(parent.FolderNotices, 1);
    pEntry->NotifyChanged(nullptr);
    EXPECT_EQ(parent.FolderNotices, 1);
    m_Clock.Advance(MappeFolderNoticeDelayMs);
    RunDueJobs();
    EXPECT_EQ(parent.FolderNotices, 2);
}
