/*
 * Checks the visitor classes that carry operations through the record tree, and two helpers used
 * along with them. Records recognise a visitor by its type number, so the tests demand that the
 * numbers differ and that the kind checks built on them give the right pointer or null. The others
 * cover the duplicate list of CspSetupDokumentendateiCache, with its choice between deleting and
 * merely removing a record, and the word search.
 */
#include "../foundation/system/CStringPrinter.h"
#include "WalkRecords.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ContainsAllWords.h"
#include "model/DocumentVisitors.h"
#include "model/TreeStructureVisitors.h"
#include "model/TreeWalkVisitors.h"
#include "model/UpWalkVisitors.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Keeps the type number of its base class and differs only in being disabled, so the tests can
// separate the two conditions.
class CDisabledEnthaelt : public CEnthaelt
{
public:
    int IsEnabled() override { return 0; }
};
} // namespace

TEST(TreeOperationClasses, EveryClassHasItsOwnNumberThatStays)
{
    // A class is covered only if it is listed here, so a new visitor class needs its own entry.
    const int numbers[] = {
        CEnthaelt::ClassTypeNumber(),
        CPrepareMove::ClassTypeNumber(),
        CExpandTreeEntry::ClassTypeNumber(),
        CReferenzCombobox::ClassTypeNumber(),
        CspCollectReference::ClassTypeNumber(),
        CspRenewReference::ClassTypeNumber(),
        CspCopyCreated::ClassTypeNumber(),
        CSaveAll::ClassTypeNumber(),
        CTreeEntryDeleted::ClassTypeNumber(),
        CVerweisChanged::ClassTypeNumber(),
        CCheckChildren::ClassTypeNumber(),
        CMarkIndexEintrag::ClassTypeNumber(),
        CspCountDocuments::ClassTypeNumber(),
        CspUpdateSearchInfo::ClassTypeNumber(),
        CspUpdateSearchInfoFolder::ClassTypeNumber(),
        CspUnselectAll::ClassTypeNumber(),
        CspDocumentOk::ClassTypeNumber(),
        CspDocumentWithErrors::ClassTypeNumber(),
        CspFindMarked::ClassTypeNumber(),
        CspDeleteDocumentensMarkedToDelete::ClassTypeNumber(),
        CspCreateMappeItemFromMarkedDocument::ClassTypeNumber(),
        CspCopyFiles::ClassTypeNumber(),
        CspDoOcrForAllNotRecognizedDocuments::ClassTypeNumber(),
        CspSelectBitmapsWithoutOcrAsOcrReady::ClassTypeNumber(),
        CspStartPrepareOcr::ClassTypeNumber(),
        CspSetupDokumentendateiCache::ClassTypeNumber(),
        CTree_modified::ClassTypeNumber(),
        CToTopPropertyValue::ClassTypeNumber(),
        CTopReferenzCombobox::ClassTypeNumber(),
        CDok::ClassTypeNumber(),
        CttEditFile::ClassTypeNumber(),
        CttDeleteDocumentItemAndFiles::ClassTypeNumber(),
        CDecrementId::ClassTypeNumber(),
        CttDeleteDocumentReferences::ClassTypeNumber(),
        CttOrdnerChanged::ClassTypeNumber(),
        CttUpdateMap::ClassTypeNumber(),
        CttOrdnername::ClassTypeNumber(),
        CttOrdnerinfo::ClassTypeNumber(),
        CttPfadstring::ClassTypeNumber(),
        CttOpenExplorer::ClassTypeNumber(),
        CttNewOrdnerOnSameLevel::ClassTypeNumber(),
        CInsertNewFile::ClassTypeNumber(),
        CCanInsertNewFile::ClassTypeNumber(),
        CttCreateNewDocumentFromFilename::ClassTypeNumber(),
        CGetNextFilename::ClassTypeNumber(),
        COSpider::ClassTypeNumber(),
        COToTop::ClassTypeNumber(),
        CspCountElements::ClassTypeNumber(),
    };
    const std::set<int> distinct(std::begin(numbers), std::end(numbers));
    // The set drops repeated values, so two classes sharing a number would make it smaller than
    // the array.
    EXPECT_EQ(distinct.size(), std::size(numbers));
    // A set is sorted, so its first element is the smallest number and this one check covers them
    // all.
    EXPECT_GT(*distinct.begin(), 1001);
    CDecrementId visitor;
    EXPECT_EQ(visitor.GetTypeNumber(), CDecrementId::ClassTypeNumber());
    // The plain base classes answer 0, which lies below every number above and so cannot be taken
    // for a concrete kind.
    EXPECT_EQ(CSpider().GetTypeNumber(), 0);
    EXPECT_EQ(CToTop().GetTypeNumber(), 0);
}

TEST(TreeOperationClasses, RecordClassesAnswerOnlyEnabledVisitorsOfTheirKind)
{
    CEnthaelt search;
    CDisabledEnthaelt disabled;
    CPrepareMove other;
    // The cast to the base class matters: the helper has to find the concrete kind from the type
    // number, not from the static type of the argument.
    EXPECT_EQ(EnabledVisitorOfKind<CEnthaelt>(static_cast<CSpider*>(&search)), &search);
    EXPECT_EQ(EnabledVisitorOfKind<CEnthaelt>(static_cast<CSpider*>(&disabled)), nullptr);
    // Same visitor as in the line before, but this helper looks only at the kind, so the disabled
    // one is returned.
    EXPECT_EQ(VisitorOfKind<CEnthaelt>(static_cast<CSpider*>(&disabled)), &disabled);
    EXPECT_EQ(VisitorOfKind<CEnthaelt>(static_cast<CSpider*>(&other)), nullptr);
    // A null visitor gives null, so a caller needs just one check of the result.
    EXPECT_EQ(VisitorOfKind<CEnthaelt>(static_cast<CSpider*>(nullptr)), nullptr);
}

// The base acceptance compares numbers only, so a disabled visitor still finds its record.
TEST(TreeOperationClasses, TheBaseAcceptanceDoesNotAskIsEnabled)
{
    CWalkRecord record;
    CDisabledEnthaelt search;
    // The visitor looks for one particular record, and accepting it on that same record is what
    // sets the found flag.
    search.SetSought(&record);
    record.Accept(&search);
    EXPECT_EQ(search.GetFound(), 1);
}

TEST(SetupDokumentendateiCache, RemovesDuplicatesByIndexOrRecord)
{
    CspSetupDokumentendateiCache cache;
    CWalkRecord kept(L"kept");
    // On the heap because the cache deletes it below. The other two live on the stack and must
    // only be removed with the flag 0.
    auto* deleted = new CWalkRecord(L"deleted"); // deleted by the cache
    CWalkRecord last(L"last");
    cache.Duplicates.Add(&kept);
    cache.Duplicates.Add(deleted);
    cache.Duplicates.Add(&last);

    std::vector<CString> names;
    cache.ForEachDuplicate([&](CTreeEntry* e) { names.push_back(e->GetDisplayName()); });
    EXPECT_EQ(names, (std::vector<CString>{L"kept", L"deleted", L"last"}));

    // Three entries make 0 to 2 the valid range, so 3 and -1 are refused with 0 and the list stays
    // as it is.
    EXPECT_EQ(cache.RemoveDuplicateAt(3, 0), 0);
    EXPECT_EQ(cache.RemoveDuplicateAt(-1, 0), 0);
    // The second argument 1 deletes the record as well as its entry. From here on the pointer may
    // only be compared or looked up, not followed.
    EXPECT_EQ(cache.RemoveDuplicateAt(1, 1), 1);
    EXPECT_FALSE(IsValidPtr(deleted));
    // Finds the entry by its pointer, whatever its position, which has moved from 2 to 1 by now.
    // The repeated call no longer finds it and returns 0.
    EXPECT_EQ(cache.RemoveDuplicate(&last, 0), 1);
    EXPECT_EQ(cache.RemoveDuplicate(&last, 0), 0);
    // With the flag 0 only the entry is gone, and the record itself is still alive.
    EXPECT_TRUE(IsValidPtr(&last));
    ASSERT_EQ(cache.Duplicates.GetSize(), 1);
    EXPECT_EQ(cache.Duplicates.GetAt(0), &kept);
}

TEST(ContainsAllWords, AnswersWhetherEveryWordOccurs)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<const wchar_t*> words;
        bool expected;
    };
    const Case cases[] = {
        {L"Rechnung März", {}, true},
        {L"Rechnung März", {L"RECH", L"MÄRZ"}, true},
        {L"Rechnung März", {L"MÄRZ", L"APRIL", L"RECH"}, false},
        {L"rechnung", {L"Rechnung"}, false}, // the words are expected in upper case
        {L"", {L"A"}, false},
    };
    for (const Case& c : cases)
    {
        CStringArray words;
        for (const wchar_t* word : c.words)
            words.Add(word);
        // Several cases share one text, so the number of words is printed too to tell which one
        // failed.
        EXPECT_EQ(ContainsAllWords(c.text, words), c.expected) << ToUTF8(c.text) << " " << c.words.size();
    }
}
