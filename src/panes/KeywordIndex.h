#pragma once
// The keyword index: for every keyword the documents below a root record carry in their
// keyword text, those documents in walk order. It is rebuilt on request and otherwise
// kept as it is, except that records leave it as soon as they are deleted or their
// project is left, so no entry ever hands out a record that is gone.

#include "documents/DocumentRecordVisitors.h"
#include "platform/Object.h"

#include <functional>
#include <vector>

class CTreeDocument;
class CTreeEntry;

class CKeywordIndex : public CObject
{
public:
    // Subscribes to the deletion of records and the leaving of documents.
    CKeywordIndex();
    // Unsubscribes, then frees the entries.
    ~CKeywordIndex() override;
    CKeywordIndex(const CKeywordIndex&) = delete;
    CKeywordIndex& operator=(const CKeywordIndex&) = delete;

    // Empties the map, then lets the root record and everything below it answer the
    // index walk; nothing is walked for a null root.
    void Rebuild(CTreeEntry* pRoot);
    // Frees every entry.
    void RemoveAll();

    // Every keyword with its document count, in the map's own order.
    void ForEachKeyword(const std::function<void(const CString& keyword, int count)>& visit) const;
    // The live documents of the keyword, exact comparison; none for an unknown keyword.
    std::vector<CTreeEntry*> DocumentsOf(const CString& keyword) const;

    CKeywordMap& GetMap() { return m_Map; }

private:
    // Takes out every document for which the test holds.
    void Drop(const std::function<bool(CTreeEntry* pDocument)>& gone);

    CKeywordMap m_Map;
};

// The text of a keyword field after the keyword is appended: the keyword alone for an
// empty text, else the text, ";" and the keyword, even when the text holds it already.
CString AppendKeyword(const CString& text, const CString& keyword);
