// The document's answers to walks down and up the tree: two tables of visitor class and
// action, tried in order. Down, the follow-ups and then the follow pages are visited
// after the record's actions; up, the walk goes on to the parent unless an action ends it.

#include "documents/DocumentRecordVisitors.h"
#include "documents/Dokumentendatei.h"

#include "model/DocumentVisitors.h"
#include "model/UpWalkVisitors.h"
#include "project/ReconcileDocuments.h"

#include <array>

struct DokumentendateiWalkTables
{
    // A row whose action ends the walk when it leaves the continue flag at 0; the other
    // rows always go on.
    enum class Rule
    {
        GoOn,
        ByFlag
    };

    template <class TVisitor> struct Row
    {
        int (*TypeNumber)();
        int (CDokumentendatei::*Action)(TVisitor& visitor, int& next);
        Rule Then;
    };

    static constexpr std::array<Row<CSpider>, 15> Down{{
        {&CspCopyFiles::ClassTypeNumber, &CDokumentendatei::MoveFilesToFolder, Rule::ByFlag},
        {&CspCountDocuments::ClassTypeNumber, &CDokumentendatei::CountDocument, Rule::GoOn},
        {&CspCreateMappeItemFromMarkedDocument::ClassTypeNumber, &CDokumentendatei::CreateBinderEntryIfMarked,
         Rule::ByFlag},
        {&CspDeleteDocumentensMarkedToDelete::ClassTypeNumber, &CDokumentendatei::CollectIfMarkedToDelete,
         Rule::GoOn},
        {&CspDocumentOk::ClassTypeNumber, &CDokumentendatei::MarkReviewed, Rule::ByFlag},
        {&CspDocumentWithErrors::ClassTypeNumber, &CDokumentendatei::MarkForReview, Rule::ByFlag},
        {&CspDoOcrForAllNotRecognizedDocuments::ClassTypeNumber, &CDokumentendatei::AddToOcrBatch, Rule::ByFlag},
        {&CspFindMarked::ClassTypeNumber, &CDokumentendatei::CollectIfMarked, Rule::GoOn},
        {&CspSetupDokumentendateiCache::ClassTypeNumber, &CDokumentendatei::EnterInFileMap, Rule::GoOn},
        {&CspUnselectAll::ClassTypeNumber, &CDokumentendatei::Unmark, Rule::ByFlag},
        {&CspUpdateIndex::ClassTypeNumber, &CDokumentendatei::AddToKeywordIndex, Rule::ByFlag},
        {&CspUpdateSearchInfo::ClassTypeNumber, &CDokumentendatei::MatchSearch, Rule::ByFlag},
        {&CTerminSpider::ClassTypeNumber, &CDokumentendatei::AddCalendarEntries, Rule::ByFlag},
        {&CspSelectBitmapsWithoutOcrAsOcrReady::ClassTypeNumber, &CDokumentendatei::ResetRecognitionIfNoText,
         Rule::ByFlag},
        {&CspStartPrepareOcr::ClassTypeNumber, &CDokumentendatei::PrepareOcrExchange, Rule::ByFlag},
    }};

    static constexpr std::array<Row<CToTop>, 4> Up{{
        {&CDok::ClassTypeNumber, &CDokumentendatei::ShowSummaryAndFile, Rule::GoOn},
        {&CttCreateNewDocumentFromFilename::ClassTypeNumber, &CDokumentendatei::ReplaceImageFile, Rule::ByFlag},
        {&CttDeleteDocumentItemAndFiles::ClassTypeNumber, &CDokumentendatei::DeleteWithImageFilesAnswer,
         Rule::ByFlag},
        {&CttEditFile::ClassTypeNumber, &CDokumentendatei::EditFile, Rule::ByFlag},
    }};

    // True with the result in answer when a row ended the walk. The record may be gone
    // then (a deletion), so nothing of it is touched after an ending action.
    template <class TVisitor, std::size_t N>
    static bool Dispatch(CDokumentendatei& record, const std::array<Row<TVisitor>, N>& rows, TVisitor* pVisitor,
                         int& answer)
    {
        if (pVisitor == nullptr)
            return false;
        // Asked once: a visitor's class does not change during the walk.
        const int typeNumber = pVisitor->GetTypeNumber();
        for (const Row<TVisitor>& row : rows)
        {
            if (typeNumber != row.TypeNumber() || !pVisitor->IsEnabled())
                continue;
            int next = 0;
            const int result = (record.*row.Action)(*pVisitor, next);
            if (row.Then == Rule::ByFlag && next == 0)
            {
                answer = result;
                return true;
            }
        }
        return false;
    }
};

int CDokumentendatei::Accept(CSpider* pVisitor)
{
    if (!DispatchVisitor(pVisitor))
        return 0;
    int answer = 0;
    if (DokumentendateiWalkTables::Dispatch(*this, DokumentendateiWalkTables::Down, pVisitor, answer))
        return answer;
    AcceptEachChild(m_pWiedervorlagen, pVisitor);
    AcceptEachChild(m_pFolgeseiten, pVisitor);
    return CTreeEntry::Accept(pVisitor);
}

int CDokumentendatei::AcceptChildren(CSpider* pVisitor)
{
    AcceptEachChild(m_pWiedervorlagen, pVisitor);
    AcceptEachChild(m_pFolgeseiten, pVisitor);
    if (pVisitor != nullptr)
        pVisitor->OnEntry();
    return 1;
}

int CDokumentendatei::AcceptToTop(CToTop* pVisitor)
{
    int answer = 0;
    if (DokumentendateiWalkTables::Dispatch(*this, DokumentendateiWalkTables::Up, pVisitor, answer))
        return answer;
    return CTreeEntry::AcceptToTop(pVisitor);
}

int CDokumentendatei::CountDocument(CSpider& visitor, int& /*next*/)
{
    auto& counter = static_cast<CspCountDocuments&>(visitor);
    counter.SetCount(counter.GetCount() + 1);
    return 1;
}

int CDokumentendatei::CollectIfMarkedToDelete(CSpider& visitor, int& /*next*/)
{
    if (m_Loschen != 0)
        static_cast<CspDeleteDocumentensMarkedToDelete&>(visitor).Documents.Add(this);
    return 1;
}

int CDokumentendatei::CollectIfMarked(CSpider& visitor, int& /*next*/)
{
    if (m_markiert != 0)
        static_cast<CspFindMarked&>(visitor).Documents.Add(this);
    return 1;
}

// The first record of a name keeps it; later ones, also those whose names differ only
// in case, become duplicates.
int CDokumentendatei::EnterInFileMap(CSpider& visitor, int& /*next*/)
{
    auto& cache = static_cast<CspSetupDokumentendateiCache&>(visitor);
    if (cache.FileMap == nullptr)
        return 1;
    // One look-up: the entry is made here when the name is new.
    CObject*& pHolder = (*cache.FileMap)[DocumentFileKey(m_Dateiname)];
    if (pHolder != nullptr)
        cache.Duplicates.Add(this);
    else
        pHolder = this;
    return 1;
}
