/*
 * Turns listed file names into document records, one for each name. The map of upper-cased names
 * decides whether a file is already known, and each added record is entered there, so a second
 * call with that name adds nothing. Insertion runs with the notices switched off; after a batch
 * the caller passes the last record to NotifyDocumentRecordsAdded.
 */
#include "project/ReconcileDocuments.h"

#include "model/ObjectFactory.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeInsertScope.h"
#include "options/Options.h"
#include "project/DirectoryFiles.h"

#include <memory>
#include <utility>

namespace
{
// The document class belongs to the documents, which build on the projects: the
// record is made by its type name.
class CDocumentRecordInsertScope : public CTreeInsertScopeBase
{
public:
    CDocumentRecordInsertScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppArray)
        : CTreeInsertScopeBase(std::move(pNewEntry), pParent, ppArray)
    {
    }
};
} // namespace

CString DocumentFileKey(const CString& fileName)
{
    CString key = fileName;
    // "Brief.pdf" and "BRIEF.PDF" thus share one key and count as the same file.
    key.MakeUpper();
    return key;
}

CTreeEntry* AddDocumentRecordForFile(CTreeEntry* pParent, CObArray* pList, const CString& fileName,
                                     CMapStringToOb& map)
{
    CString key = DocumentFileKey(fileName);
    CObject* pKnown = nullptr;
    if (map.Lookup(key, pKnown))
        return nullptr;
    // Made once: a reconciliation adds thousands of records.
    static const CString typeName(L"Dokumentendatei");
    static const CString fileNameField(L"Dateiname");
    static const CString titleField(L"Bezeichnung");
    std::unique_ptr<CObject> pObject(CreateTreeObjectByTypeName(typeName));
    auto* pRecord = DYNAMIC_DOWNCAST(CTreeEntry, pObject.get());
    if (pRecord == nullptr)
        return nullptr;
    // Released only after the cast has succeeded, so a failed cast still frees the object. From
    // here the scope's unique_ptr must be the sole owner, or the record would be deleted twice.
    pObject.release(); // the scope's from here on
    pRecord->SetFieldText(fileNameField, fileName);
    pRecord->SetFieldText(titleField, DocumentTitle(fileName));
    {
        CDocumentRecordInsertScope scope(std::unique_ptr<CTreeEntry>(pRecord), pParent, &pList);
        scope.SetNotifyViews(0);
        scope.SetNotifyModified(0);
        scope.SetMark(0);
        const bool atTop = g_Options.GetNeue_Dokumente_vorne_einfugen() != 0;
        // At the top, each record goes to position 0, so files added as a, b, c end up as c, b, a;
        // appended, they keep their order.
        scope.SetAppend(atTop ? 0 : 1);
        scope.SetIndex(0);
        scope.Commit();
    }
    pRecord->SetDocument(FindTreeDocument(pParent));
    map[std::move(key)] = pRecord;
    return pRecord;
}

void NotifyDocumentRecordsAdded(CTreeEntry* pLastRecord)
{
    if (pLastRecord != nullptr)
        CTreeInsertScopeBase::NotifyInserted(pLastRecord);
}
