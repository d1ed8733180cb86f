#pragma once
// The last scanned documents the scan status window lists, newest first. An entry whose
// document is deleted forgets it and keeps its path, so a click never reaches a freed
// record.

#include "platform/CString.h"
#include "platform/Object.h"

#include <vector>

class CTreeEntry;

struct RecentScanEntry
{
    CTreeEntry* pDocument = nullptr; // null for a page in the scan input directory
    CString Text;
    CString Path;
};

class CRecentScanList : public CObject
{
public:
    static constexpr size_t maxEntries = 15;

    CRecentScanList();
    ~CRecentScanList() override;
    CRecentScanList(const CRecentScanList&) = delete;
    CRecentScanList& operator=(const CRecentScanList&) = delete;

    // withPage: the page was appended to the document's main document as a follow page.
    void Add(CTreeEntry* pDocument, const CString& path, bool withPage);
    const std::vector<RecentScanEntry>& GetEntries() const { return m_entries; }

private:
    void Forget(CTreeEntry* pDeleted);

    std::vector<RecentScanEntry> m_entries;
};

// The name an entry shows after its time.
CString RecentScanName(CTreeEntry* pDocument, const CString& path, bool withPage);
