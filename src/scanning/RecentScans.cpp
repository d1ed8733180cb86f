/*
 * Keeps the list of recent scans and composes the line shown for each. Add puts a new entry in
 * front, made of the time of day and RecentScanName. The list subscribes to entry deletions for
 * its whole life, and Forget clears the pointers to a deleted record while text and path stay.
 */
#include "scanning/RecentScans.h"

#include "documents/Dokumentendatei.h"
#include "foundation/system/files/Filename.h"
#include "foundation/system/jobs/Clock.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/program/LiveObjectRegistry.h"
#include "model/ObserverRegistries.h"

#include <algorithm>

namespace
{
CString DocumentName(CTreeEntry* pEntry)
{
    CString name = pEntry->GetDisplayName();
    if (name.IsEmpty())
        if (auto* pDocument = DYNAMIC_DOWNCAST(CDokumentendatei, pEntry))
            name = pDocument->GetDateiname();
    return name;
}

CString TimeOfDay()
{
    const CLocalTime now = GetClock().GetLocalNow();
    CString text;
    text.Format(L"%02d:%02d:%02d", now.hour, now.minute, now.second);
    return text;
}
} // namespace

// With withPage, a document "2" below a parent "Akte" reads "Akte – Seite 2"; without a parent, or
// with a nameless one, the document's name stands alone.
CString RecentScanName(CTreeEntry* pDocument, const CString& path, bool withPage)
{
    if (pDocument == nullptr)
        return GetTitlePart(path) + CFilename(path).GetExtension() + L" (Scaneingang)";
    CString name = DocumentName(pDocument);
    if (withPage)
    {
        CTreeEntry* pParent = pDocument->GetParent();
        if (pParent != nullptr)
        {
            const CString parentName = pParent->GetDisplayName();
            if (!parentName.IsEmpty())
                name = parentName + L" – Seite " + name;
        }
    }
    return name;
}

CRecentScanList::CRecentScanList()
{
    SubscribeEntryDeleted([this](CTreeEntry* pEntry, CObject*) { Forget(pEntry); }, this);
}

CRecentScanList::~CRecentScanList()
{
    // The object's address is the key of the subscription; left subscribed, the callback would
    // reach a destroyed list.
    UnsubscribeEntryDeleted(this);
}

void CRecentScanList::Add(CTreeEntry* pDocument, const CString& path, bool withPage)
{
    // A record that is no longer live is treated like a plain file, so its pointer is neither read
    // nor stored.
    if (pDocument != nullptr && !IsValidPtr(pDocument))
        pDocument = nullptr;
    RecentScanEntry entry{pDocument, TimeOfDay() + L"  " + RecentScanName(pDocument, path, withPage), path};

    // A repeated scan replaces its earlier line: documents match by pointer, files without one by
    // path in any case of letters. Empty paths never match each other.
    const auto sameTarget = [&](const RecentScanEntry& other)
    {
        if (pDocument != nullptr)
            return other.pDocument == pDocument;
        return !path.IsEmpty() && other.pDocument == nullptr && other.Path.CompareNoCase(path) == 0;
    };
    const auto earlier = std::find_if(m_entries.begin(), m_entries.end(), sameTarget);
    if (earlier != m_entries.end())
        m_entries.erase(earlier);
    m_entries.insert(m_entries.begin(), std::move(entry));
    // Each call adds one entry at most, so removing a single one keeps the limit.
    if (m_entries.size() > maxEntries)
        m_entries.pop_back();
}

void CRecentScanList::Forget(CTreeEntry* pDeleted)
{
    for (RecentScanEntry& entry : m_entries)
        if (entry.pDocument == pDeleted)
            entry.pDocument = nullptr;
}
