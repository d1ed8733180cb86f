#include "../foundation/system/CStringPrinter.h"
#include "RecordingView.h"
#include "TestFolder.h"

#include "foundation/system/desktop/WaitCursor.h"
#include "model/DataNote.h"
#include "model/TreeDocument.h"
#include "model/TreeModelShell.h"
#include "platform/Archive.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
class CRecordingShell : public ITreeModelShell
{
public:
    // Installs itself as the one shell in use and takes itself out again at the end. The
    // destructor sets null instead of a former shell, so two of these must not overlap.
    CRecordingShell() { SetTreeModelShell(this); }
    ~CRecordingShell() override { SetTreeModelShell(nullptr); }
    void PostDocumentChanged() override { log.push_back("posted"); }

    std::vector<std::string> log;
};

class CRecordingWaitCursor : public IWaitCursor
{
public:
    // Works like the shell above: one at a time, in force for as long as it lives. Both calls go
    // into one log, so their order can be checked.
    CRecordingWaitCursor() { SetWaitCursor(this); }
    ~CRecordingWaitCursor() override { SetWaitCursor(nullptr); }
    void BeginWaitCursor() override { log.push_back("wait"); }
    void EndWaitCursor() override { log.push_back("restore"); }

    std::vector<std::string> log;
};

// A document with one root record, which it writes as one integer per child.
class CFolderDocument : public CTreeDocument
{
public:
    // The tests hold these documents as local variables, so closing one must not delete it.
    CFolderDocument() { m_bAutoDelete = FALSE; }
    ~CFolderDocument() override { delete m_root; }
    CTreeEntry* GetRootEntry() override { return m_root; }
    // Puts a new root in place at once, so m_root is not null between calls and loading can add
    // children to it straight away.
    void DeleteContents() override
    {
        delete m_root;
        m_root = new CTestFolder(L"root");
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
        {
            // Writes the number of children and nothing else about them. The array is null until a
            // first child is added, hence the 0. A root with two children stores 2, and loading
            // then makes two new children, both named "child".
            ar << static_cast<int>(m_root->m_children ? m_root->m_children->GetSize() : 0);
            return;
        }
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
            m_root->AddChild(L"child");
    }

    CTestFolder* m_root = new CTestFolder(L"root");
};

// The frame is never touched; the document only checks that there is one.
CFrameWnd* SomeFrame()
{
    static int frame;
    return reinterpret_cast<CFrameWnd*>(&frame);
}

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        char pattern[] = "/tmp/orva-model-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TemporaryFolder() { std::filesystem::remove_all(m_path); }
    CString File(const char* name) const { return CString((m_path + "/" + name).c_str()); }

private:
    std::string m_path;
};
} // namespace

TEST(TreeDocument, AFreshDocumentHandsOutOneTwoThree)
{
    CTreeDocument document;
    EXPECT_EQ(document.GetNextID(), 1);
    EXPECT_EQ(document.GetNextID(), 2);
    EXPECT_EQ(document.GetNextID(), 3);
}

TEST(TreeDocument, CheckIDOnlyRaisesTheCounter)
{
    CTreeDocument document;
    // After 10 the next id is 11. The 5 lies below the counter and leaves it alone, so 12 follows.
    document.CheckID(10);
    EXPECT_EQ(document.GetNextID(), 11);
    document.CheckID(5);
    EXPECT_EQ(document.GetNextID(), 12);
}

TEST(TreeDocument, GetTopDocumentFollowsTheChain)
{
    CTreeDocument top;
    CTreeDocument middle;
    CTreeDocument bottom;
    middle.SetParentDocument(&top);
    bottom.SetParentDocument(&middle);
    EXPECT_EQ(GetTopDocument(&bottom), &top);
    EXPECT_EQ(GetTopDocument(&top), &top);
    EXPECT_EQ(GetTopDocument(nullptr), nullptr);
    // A document that is its own parent counts as the top and does not send the search round
    // forever.
    top.SetParentDocument(&top);
    EXPECT_EQ(GetTopDocument(&bottom), &top);
    // A loop back into the chain ends at the last document before the repeat.
    top.SetParentDocument(&bottom);
    // From bottom the chain runs bottom, middle, top and then meets bottom again, so top is the
    // answer. From middle it runs middle, top, bottom, so the same loop ends at bottom.
    EXPECT_EQ(GetTopDocument(&bottom), &top);
    EXPECT_EQ(GetTopDocument(&middle), &bottom);
}

TEST(TreeDocument, TheHintSendersDoNothingWithoutTheirRecords)
{
    CTreeDocument document;
    CRecordingView view(&document);
    CTreeEntry entry;
    // The parent and the new entry are left out in turn; either one missing is enough to keep the
    // hint from the views.
    document.NotifyAddedBehind(nullptr, &entry, &entry, 1);
    document.NotifyAddedBehind(&entry, &entry, nullptr, 1);
    document.NotifyAddedChild(nullptr, &entry, 1);
    document.NotifyAddedChild(&entry, nullptr, 1);
    document.UpdateDelete(nullptr);
    document.NotifyMark(nullptr, 1, nullptr);
    document.NotifyModified(nullptr);
    EXPECT_TRUE(view.hints.empty());
}

TEST(TreeDocument, TheHintSendersCarryTheirValuesAndSkipTheSender)
{
    CTreeDocument document;
    CRecordingView sender(&document);
    CRecordingView view(&document);
    CTreeEntry parent;
    CTreeEntry predecessor;
    CTreeEntry entry;

    document.NotifyAddedBehind(&parent, &predecessor, &entry, 4, &sender);
    document.NotifyAddedChild(&parent, &entry, 5);
    document.UpdateDelete(&entry);
    document.NotifyMark(&entry, 1, &sender);
    document.NotifyModified(&entry);

    ASSERT_EQ(view.hints.size(), 5u);
    EXPECT_EQ(view.hints[0].hint, kHintEntryAddedBehind);
    EXPECT_EQ(view.hints[0].sender, &sender);
    EXPECT_EQ(view.hints[0].firstInteger, 4);
    // The caller does not pass this value: it is 1 for an entry added behind another and 0 for one
    // added as a child. The first integer is the caller's own number, here 4 and then 5.
    EXPECT_EQ(view.hints[0].secondInteger, 1);
    EXPECT_EQ(view.hints[0].predecessor, &predecessor);
    EXPECT_EQ(view.hints[1].hint, kHintEntryAddedChild);
    EXPECT_EQ(view.hints[1].firstInteger, 5);
    EXPECT_EQ(view.hints[1].secondInteger, 0);
    EXPECT_EQ(view.hints[2].hint, kHintEntryDeleted);
    EXPECT_EQ(view.hints[2].entry, &entry);
    EXPECT_EQ(view.hints[3].hint, kHintEntryMarked);
    EXPECT_EQ(view.hints[3].firstInteger, 1);
    EXPECT_EQ(view.hints[3].secondInteger, 0);
    EXPECT_EQ(view.hints[4].hint, kHintEntryModified);
    // Two of the calls above pass this view, yet just one of five hints is missing, so being
    // passed does not in each case keep a hint away.
    EXPECT_EQ(sender.hints.size(), 4u); // all but the one it sent
}

TEST(TreeDocument, SaveModifiedAsksWithTheUntitledName)
{
    CTreeDocument document;
    EXPECT_EQ(document.SaveModified(), TRUE); // not modified: no question
    document.SetModifiedFlag(TRUE);
    {
        // Cancel answers FALSE, which tells the caller not to go on. No, in the next block,
        // answers TRUE without saving.
        ScopedMessageBoxScript script({IDCANCEL});
        EXPECT_EQ(document.SaveModified(), FALSE);
        ASSERT_EQ(script.Shown().size(), 1u);
        EXPECT_EQ(script.Shown()[0], CString(L"Änderungen in unbenannt speichern?"));
    }
    {
        ScopedMessageBoxScript script({IDNO});
        // The document stays modified after No; that is why the next block is asked again.
        EXPECT_EQ(document.SaveModified(), TRUE);
    }
    {
        // Without a path there is nothing to save to.
        ScopedMessageBoxScript script({IDYES});
        EXPECT_EQ(document.SaveModified(), FALSE);
    }
    // With no path set, the title takes the place of "unbenannt" in the question.
    document.SetTitle(L"Akten");
    ScopedMessageBoxScript script({IDCANCEL});
    document.SaveModified();
    EXPECT_EQ(script.Shown()[0], CString(L"Änderungen in Akten speichern?"));
}

TEST(TreeDocument, SaveModifiedYesGivesTheSavesResult)
{
    TemporaryFolder folder;
    CFolderDocument document;
    document.m_root->AddChild(L"a");
    document.SetPathName(folder.File("akte.orva"));
    document.SetModifiedFlag(TRUE);
    ScopedMessageBoxScript script({IDYES});
    EXPECT_EQ(document.SaveModified(), TRUE);
    // Once there is a path, the question names the document by the full path.
    EXPECT_EQ(script.Shown()[0], CString(L"Änderungen in ") + folder.File("akte.orva") + L" speichern?");
    EXPECT_FALSE(document.IsModified());
    // One integer for the child count, four bytes, is the whole file.
    EXPECT_EQ(std::filesystem::file_size(ToUTF8(folder.File("akte.orva"))), 4u);
}

TEST(TreeDocument, CanCloseFrameAsksTheViewsFirstAndNeedsAFrame)
{
    CTreeDocument document;
    CRecordingView view(&document);
    // The views get their hint before the frame is checked, so one is recorded although the answer
    // is FALSE.
    EXPECT_EQ(document.CanCloseFrame(nullptr), FALSE);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0].hint, kHintSavePendingInput);
    EXPECT_EQ(view.hints[0].object, nullptr);

    EXPECT_EQ(document.CanCloseFrame(SomeFrame()), TRUE);
    document.SetModifiedFlag(TRUE);
    ScopedMessageBoxScript script({IDCANCEL});
    EXPECT_EQ(document.CanCloseFrame(SomeFrame()), FALSE);
    // One hint for each of the three calls, whatever the answer was.
    EXPECT_EQ(view.hints.size(), 3u);
}

TEST(TreeDocument, OnOpenDocumentBindsAndNumbersTheTree)
{
    TemporaryFolder folder;
    {
        CFolderDocument writer;
        writer.m_root->AddChild(L"a");
        writer.m_root->AddChild(L"b");
        ASSERT_TRUE(writer.OnSaveDocument(folder.File("zwei.orva")));
    }
    CFolderDocument document;
    ASSERT_TRUE(document.OnOpenDocument(folder.File("zwei.orva")));
    CTestFolder* root = document.m_root;
    ASSERT_EQ(root->m_children->GetSize(), 2);
    auto* second = static_cast<CTreeEntry*>(root->m_children->GetAt(1));
    EXPECT_EQ(second->GetDocumentLink(), &document);
    ASSERT_NE(root->GetDataNote(), nullptr);
    ASSERT_NE(second->GetDataNote(), nullptr);
    EXPECT_EQ(root->GetDataNote()->GetId(), 1);
    // Ids go parent first and then child by child: root 1, first child 2, second child 3. The file
    // holds no ids, so they are given while opening.
    EXPECT_EQ(second->GetDataNote()->GetId(), 3);
}

TEST(TreeDocument, OnCloseDocumentSetsTheClosingFlag)
{
    CFolderDocument document;
    EXPECT_EQ(document.GetClosing(), 0);
    document.OnCloseDocument();
    EXPECT_EQ(document.GetClosing(), 1);
}

TEST(TreeDocument, NotifyDocumentChangedPostsOnlyWithAShell)
{
    CTreeDocument document;
    document.SetPending(1);
    // The pending flag is cleared even though no shell is installed to post to; the log below then
    // holds just the later call.
    document.NotifyDocumentChanged();
    EXPECT_EQ(document.GetPending(), 0);
    CRecordingShell shell;
    document.NotifyDocumentChanged();
    EXPECT_EQ(shell.log, std::vector<std::string>{"posted"});
}

TEST(TreeDocument, RefreshAllTreeViewsSendsHint14UnderTheWaitCursor)
{
    CTreeDocument document;
    CRecordingView view(&document);
    EXPECT_EQ(RefreshAllTreeViews(&document), 1);
    EXPECT_EQ(RefreshAllTreeViews(nullptr), 0);
    // Installed after the first refresh, which had to manage without a wait cursor. The log
    // therefore shows one pair, while the view has two hints.
    CRecordingWaitCursor cursor;
    EXPECT_EQ(RefreshAllTreeViews(&document), 1);
    ASSERT_EQ(view.hints.size(), 2u);
    EXPECT_EQ(view.hints[1].hint, kHintRebuildTreeViews);
    EXPECT_EQ(view.hints[1].object, nullptr);
    EXPECT_EQ(cursor.log, (std::vector<std::string>{"wait", "restore"}));
}

namespace
{
// A view whose form refuses to be left: it answers hint 14 with the user exception.
class CRefusingView : public CView
{
public:
    explicit CRefusingView(CDocument* document) { document->AddView(this); }

protected:
    void OnUpdate(CView*, LPARAM lHint, CObject*) override
    {
        // Thrown as a pointer in the MFC manner; RefreshAllTreeViews has to catch it and turn it
        // into 0.
        if (lHint == kHintRebuildTreeViews)
            throw new CUserException;
    }
};
} // namespace

TEST(TreeDocument, RefreshAllTreeViewsAnswersZeroWhenAViewRefuses)
{
    CTreeDocument document;
    CRecordingView before(&document);
    CRefusingView refusing(&document);
    EXPECT_EQ(RefreshAllTreeViews(&document), 0);
    // This view was added first and had its hint before the other one threw. The refusal ends the
    // round but does not take back hints already delivered.
    EXPECT_EQ(before.hints.size(), 1u);
}

TEST(TreeDocument, TheBaseDocumentHasNoRootAndFindsNothing)
{
    CTreeDocument document;
    EXPECT_EQ(document.GetRootEntry(), nullptr);
    EXPECT_EQ(FindEntryByGlobalId(&document, 1), nullptr);
    EXPECT_EQ(document.CountEntries(), 0);
    EXPECT_EQ(document.IsDragDropAllowed(), 1);
    EXPECT_EQ(document.QueryHook(nullptr, nullptr, 0), 1);
}
