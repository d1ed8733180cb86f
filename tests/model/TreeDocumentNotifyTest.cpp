/*
 * Checks what a document tells the rest of the program and when: its opening and closing through
 * shared registries, and changes of its modified flag through its own list of observers. Registry
 * subscriptions are keyed by the text of an object's address, so a test needs a subscriber object
 * to sign on and must sign off with the same one. The remaining tests count the records of a
 * document and look them up by id.
 */
#include "../foundation/system/CStringPrinter.h"
#include "WalkRecords.h"

#include "foundation/text/html/IdentifierTexts.h"
#include "model/DataNote.h"
#include "model/DocumentNotify.h"
#include "model/ObserverRegistries.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
// Has no content of its own; its address is what identifies a subscription.
class CSubscriber : public CObject
{
};

// Records which document was entered or left, in order, while it lives.
class DocumentEvents
{
public:
    DocumentEvents()
    {
        SubscribeDocumentOpened([this](CTreeDocument* d) { log.emplace_back("entered", d); }, &m_subscriber);
        SubscribeDocumentClosed([this](CTreeDocument* d) { log.emplace_back("left", d); }, &m_subscriber);
    }
    // The callbacks hold this, so they must leave the registries before the log goes.
    ~DocumentEvents()
    {
        UnsubscribeDocumentOpened(PtrKeyStr(&m_subscriber));
        UnsubscribeDocumentClosed(PtrKeyStr(&m_subscriber));
    }
    // A copy would have another subscriber address, while the callbacks would go on writing to the
    // original's log.
    DocumentEvents(const DocumentEvents&) = delete;
    DocumentEvents& operator=(const DocumentEvents&) = delete;

    std::vector<std::pair<std::string, CTreeDocument*>> log;

private:
    CSubscriber m_subscriber;
};

// Looks for the document's key among the subscriptions of both registries without running the
// observers found there. Just the address text is compared, so the question may also be asked
// about a document that is already deleted.
bool IsSubscribedToEntryDeletedAndChanged(const CTreeDocument* pDocument)
{
    const CString key = PtrKeyStr(pDocument);
    bool deleted = false;
    bool changed = false;
    NotifyEntryDeleted([&](CTreeEntryNotify*, const CString& k) { deleted |= k == key; });
    NotifyEntryChanged([&](CTreeEntryNotify*, const CString& k) { changed |= k == key; });
    return deleted && changed;
}

// A document whose root is already there when its (empty) file is read.
class COpeningDocument : public CWalkDocument
{
public:
    COpeningDocument() { MakeRoot(); }
    // Opening clears a document before it reads the file; doing nothing here keeps the root that
    // the constructor made.
    void DeleteContents() override {}
    void Serialize(CArchive& /*ar*/) override {}
};

class TemporaryFile
{
public:
    TemporaryFile()
    {
        // Must be a writable array, because mkstemp replaces the X's in place. It also creates the
        // file, so closing the handle leaves an empty file to open.
        char pattern[] = "/tmp/orva-notify-XXXXXX";
        const int handle = mkstemp(pattern);
        close(handle);
        m_path = pattern;
    }
    ~TemporaryFile() { std::filesystem::remove(m_path); }
    CString Path() const { return CString(m_path.c_str()); }

private:
    std::string m_path;
};
} // namespace

TEST(TreeDocumentNotify, ADocumentSubscribesWhileItLivesAndTellsWhenItGoes)
{
    DocumentEvents events;
    auto* document = new CTreeDocument; // deleted below
    EXPECT_TRUE(IsSubscribedToEntryDeletedAndChanged(document));
    delete document;
    EXPECT_FALSE(IsSubscribedToEntryDeletedAndChanged(document));
    // Construction enters nothing, so "left" stands alone. The deleted document's pointer is
    // compared as an address and not followed.
    EXPECT_EQ(events.log, (std::vector<std::pair<std::string, CTreeDocument*>>{{"left", document}}));
}

TEST(TreeDocumentNotify, NewAndCloseTellTheDocumentRegistries)
{
    DocumentEvents events;
    CWalkDocument document;
    EXPECT_TRUE(document.OnNewDocument());
    // The document is still alive when the log is read, so "left" comes from the close and not
    // from its destructor.
    document.OnCloseDocument();
    EXPECT_EQ(document.GetClosing(), 1);
    EXPECT_EQ(events.log, (std::vector<std::pair<std::string, CTreeDocument*>>{{"entered", &document},
                                                                               {"left", &document}}));
}

TEST(TreeDocumentNotify, OpeningBindsTheTreeBeforeTheDocumentIsEntered)
{
    TemporaryFile file;
    COpeningDocument document;
    CTreeEntry* root = document.GetRootEntry();
    // Cuts the link first, so that the one seen in the callback can come only from the open.
    root->SetDocument(nullptr);
    CTreeDocument* boundWhenEntered = nullptr;
    CSubscriber subscriber;
    SubscribeDocumentOpened([&](CTreeDocument*) { boundWhenEntered = root->GetDocumentLink(); }, &subscriber);
    EXPECT_TRUE(document.OnOpenDocument(file.Path()));
    UnsubscribeDocumentOpened(PtrKeyStr(&subscriber));
    EXPECT_EQ(boundWhenEntered, &document);
    ASSERT_NE(root->GetDataNote(), nullptr);
}

TEST(TreeDocumentNotify, AFailedOpenEntersNothing)
{
    DocumentEvents events;
    ScopedMessageBoxScript script;
    CWalkDocument document;
    // The script takes whatever box the failure brings up. The document still lives at the check
    // below, so its own "left" is not in the log yet.
    EXPECT_FALSE(document.OnOpenDocument(L"/nonexistent/orva/file.orv"));
    EXPECT_TRUE(events.log.empty());
}

TEST(TreeDocumentNotify, SetModifiedFlagCallsEveryObserverAlsoWithoutChange)
{
    CTreeDocument document;
    std::vector<std::string> calls;
    CDocumentNotify first([&](CTreeDocument* d) { calls.push_back(d == &document ? "first" : "?"); },
                          nullptr);
    CDocumentNotify second([&](CTreeDocument*) { calls.push_back("second"); }, nullptr);
    document.AddDocumentObserver(&first);
    document.AddDocumentObserver(&second);
    // The second TRUE changes nothing and still reaches both observers: three calls times two
    // observers give six entries, in the order the observers were added.
    document.SetModifiedFlag(TRUE);
    document.SetModifiedFlag(TRUE);
    document.SetModifiedFlag(FALSE);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first", "second", "first", "second"}));
    // Two observers take the positions 0 and 1, so 2 is out of range and the answer is 0, the same
    // as for an observer no longer listed.
    EXPECT_EQ(document.RemoveDocumentObserverAt(2, 0), 0);
    EXPECT_EQ(document.RemoveDocumentObserver(&second, 0), 1);
    EXPECT_EQ(document.RemoveDocumentObserver(&second, 0), 0);
    std::vector<CDocumentNotify*> listed;
    document.ForEachDocumentObserver([&](CDocumentNotify* n) { listed.push_back(n); });
    EXPECT_EQ(listed, std::vector<CDocumentNotify*>{&first});
    // Empties the list before the document goes, since a document frees the observers left in it
    // and first is a local variable.
    EXPECT_EQ(document.RemoveDocumentObserverAt(0, 0), 1);
}

TEST(TreeDocumentNotify, OnEntryChangedFiresTheEntryChangedRegistry)
{
    CTreeDocument document;
    CSubscriber subscriber;
    CTreeEntry record;
    std::vector<CTreeEntry*> calls;
    SubscribeEntryChanged([&](CTreeEntry* e, CObject*) { calls.push_back(e); }, &subscriber);
    EXPECT_EQ(document.OnEntryChanged(&record), 1);
    // The callback refers to locals of this test, so it must not stay registered after them.
    UnsubscribeEntryChanged(&subscriber);
    EXPECT_EQ(calls, std::vector<CTreeEntry*>{&record});
}

TEST(TreeDocumentNotify, CountEntriesCountsTheRecordsTheDocumentAccepts)
{
    CTreeDocument base;
    EXPECT_EQ(base.CountEntries(), 0);
    CWalkDocument document;
    CWalkRecord* root = document.MakeRoot();
    root->AddFolder(L"a")->AddBinder(L"b");
    EXPECT_EQ(document.CountEntries(), 3);
}

TEST(FindEntryByGlobalId, ABaseDocumentAnswersNull)
{
    CTreeDocument document;
    EXPECT_EQ(FindEntryByGlobalId(&document, 1), nullptr);
    EXPECT_EQ(FindEntryByGlobalId(nullptr, 1), nullptr);
}

TEST(FindEntryByGlobalId, FindsADescendantAndTheRootFromTheirLocalIds)
{
    CWalkDocument document;
    // The document number does not enter the look-up below: the plain ids 1 to 3 find their
    // records, and 4, which was not handed out, finds none.
    document.SetDocumentNumber(2);
    CWalkRecord* root = document.MakeRoot(); // id 1
    CWalkRecord* a = root->AddFolder(L"a");  // id 2
    CWalkRecord* b = a->AddBinder(L"b");     // id 3
    ASSERT_EQ(b->GetDataNote()->GetId(), 3);
    EXPECT_EQ(FindEntryByGlobalId(&document, 3), b);
    EXPECT_EQ(FindEntryByGlobalId(&document, 2), a);
    EXPECT_EQ(FindEntryByGlobalId(&document, 1), root);
    EXPECT_EQ(FindEntryByGlobalId(&document, 4), nullptr);
}

TEST(TreeDocumentNotify, ADocumentGoingFirstFreesTheObserversStillInItsList)
{
    // Counts its own end, as a view's observer would be lost when its document goes first.
    class CCountedNotify : public CDocumentNotify
    {
    public:
        explicit CCountedNotify(int& ended) : CDocumentNotify([](CTreeDocument*) {}, nullptr), m_ended(ended) {}
        ~CCountedNotify() override { ++m_ended; }

    private:
        int& m_ended;
    };
    // Declared outside the block, because the observers count into it while the document is being
    // destroyed.
    int ended = 0;
    {
        CTreeDocument document;
        document.AddDocumentObserver(new CCountedNotify(ended)); // owned by the document's list
        document.AddDocumentObserver(new CCountedNotify(ended)); // owned by the document's list
    }
    EXPECT_EQ(ended, 2);
}
