/*
 * Checks the order in which LinkPastedSubtree works on a pasted record, by letting the records
 * write what reaches them into one shared log. First the target project collects its references;
 * for a copy the pasted references are then collected and the ids renewed, the caller's callback
 * links the record, and the record hears that it is a copy, is walked by the save-all visitor and
 * is set modified. The global DropInProgress marks a move, which skips the renumbering and the
 * copy notice.
 */
#include "WalkRecords.h"

#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/DragState.h"
#include "model/InitReferences.h"
#include "model/PasteRenumbering.h"
#include "model/TreeStructureVisitors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Logs the kinds of the paste that reach it, as the form, export and import records see them.
class CPastedRecord : public CWalkRecord
{
public:
    // The log is kept by reference and has to outlive the record.
    CPastedRecord(std::vector<std::string>& log) : CWalkRecord(L"pasted"), m_log(log) {}
    int Accept(CSpider* pVisitor) override
    {
        if (VisitorOfKind<CspCollectReference>(pVisitor))
            m_log.push_back("collect");
        // The number logged is the count of id pairs the visitor carries, 1 for a single pasted
        // record.
        if (auto* renew = VisitorOfKind<CspRenewReference>(pVisitor))
            m_log.push_back("renew " + std::to_string(renew->GetIdPairs()->GetSize()));
        if (VisitorOfKind<CSaveAll>(pVisitor))
            m_log.push_back("save-all");
        // The base class still handles the visitor; without it the ids would not be renewed.
        return CWalkRecord::Accept(pVisitor);
    }
    void OnCopyCreated() override { m_log.push_back("copy-created"); }
    int SetModified() override
    {
        m_log.push_back("modified");
        return CWalkRecord::SetModified();
    }

private:
    std::vector<std::string>& m_log;
};

// A pasted record that carries its id from the document it was copied from.
struct PasteFixture
{
    PasteFixture() : pasted(new CPastedRecord(log)) // owned by the target's root once linked
    {
        // The next id is 7, which the record receives when it is bound to the source on the next
        // line.
        source.SetIdCounter(6);
        pasted->SetDocument(&source);
        target.MakeRoot(L"target");
        // Set after MakeRoot, so that the id of the root does not matter and the next one is 21.
        target.SetIdCounter(20);
    }

    void Paste()
    {
        // The callback is run by LinkPastedSubtree, not here, and its log entry shows at which
        // point between the other steps that happens.
        LinkPastedSubtree(pasted, &target,
                          [this]
                          {
                              log.push_back("link");
                              CTreeEntry::AttachAsChild(pasted, target.m_pRoot->m_Folders, target.m_pRoot, 0);
                          });
    }

    // Declared first and so destroyed last: the records owned by the target refer to it until they
    // are deleted.
    std::vector<std::string> log;
    CWalkDocument source;
    CWalkDocument target;
    CPastedRecord* pasted;
};
} // namespace

TEST(LinkPastedSubtree, RenumbersLinksAndAnnouncesInOrder)
{
    PasteFixture f;
    ASSERT_EQ(f.pasted->GetDataNote()->GetId(), 7);
    f.Paste();
    EXPECT_EQ(f.log, (std::vector<std::string>{"collect", "renew 1", "link", "copy-created", "save-all",
                                               "modified"}));
    EXPECT_EQ(f.pasted->GetDataNote()->GetId(), 21);
    EXPECT_EQ(f.pasted->GetDocumentLink(), &f.target);
}

TEST(LinkPastedSubtree, AMovedRecordKeepsItsIdAndIsNoCopy)
{
    PasteFixture f;
    DropInProgress = 1;
    f.Paste();
    // The flag is global, so it is put back before anything else can paste.
    DropInProgress = 0;
    EXPECT_EQ(f.log, (std::vector<std::string>{"link", "save-all", "modified"}));
    // Still the id from the source document, as a moved record is not renumbered.
    EXPECT_EQ(f.pasted->GetDataNote()->GetId(), 7);
}

namespace
{
// A record of the target project that holds references: it logs the collection walk.
class CReferenceHolder : public CWalkRecord
{
public:
    explicit CReferenceHolder(std::vector<std::string>& log) : CWalkRecord(L"holder"), m_log(log) {}
    int Accept(CSpider* pVisitor) override
    {
        if (auto* init = VisitorOfKind<CspInitReferences>(pVisitor))
            m_log.push_back("init-references " + std::to_string(init->GetMode()));
        return CWalkRecord::Accept(pVisitor);
    }

private:
    std::vector<std::string>& m_log;
};
} // namespace

TEST(LinkPastedSubtree, TheTargetProjectCollectsItsReferencesOnceFirstAlsoForADrop)
{
    for (int drop : {0, 1})
    {
        // A new fixture for either pass, since pasting links the record and fills the log.
        PasteFixture f;
        auto* holder = new CReferenceHolder(f.log); // owned by the target's root
        CTreeEntry::AttachAsChild(holder, f.target.m_pRoot->m_Binders, f.target.m_pRoot, 0);
        DropInProgress = drop;
        f.Paste();
        DropInProgress = 0;
        // Asking an empty vector for its front is undefined, so the test has to stop here in that
        // case.
        ASSERT_FALSE(f.log.empty());
        // The walk comes before "collect" for a copy and before "link" for a drop.
        EXPECT_EQ(f.log.front(), "init-references 0") << "drop " << drop;
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "init-references 0"), 1) << "drop " << drop;
    }
}
