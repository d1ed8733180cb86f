#pragma once
// The services of document records that commands, the main window and later walks
// call: walks over every document below an entry, the insert scopes of new documents
// and follow-ups, view refreshes and the attaching of marked documents as follow pages.

#include "model/NewEntryScopes.h"
#include "platform/Arrays.h"

#include <functional>
#include <memory>
#include <optional>

class CDokumentendatei;
class CObject;
class CTreeEntry;
class CView;

// Every document record below the entry (follow pages of follow pages included, the
// entry itself not); an answer false stops the walk there. Nothing for a null entry.
void ForEachDokumentendatei(CTreeEntry* pEntry, const std::function<bool(CDokumentendatei*)>& function);

// Binds every record of the list to the tree document.
void BindAllToDocument(CObArray* pList, CObject* pDocument);

// The insert scope of a follow-up, whose class is known only by its factory type.
class CNewWiedervorlageScope : public CTreeInsertScopeBase
{
public:
    CNewWiedervorlageScope(std::unique_ptr<CTreeEntry> pNewEntry, CTreeEntry* pParent, CObArray** ppList)
        : CTreeInsertScopeBase(std::move(pNewEntry), pParent, ppList)
    {
    }
};

// A new follow-up first in the record's follow-up list once committed; false, with
// no scope, while no follow-up class is registered.
bool PrepareNewWiedervorlage(std::optional<CNewWiedervorlageScope>& scope, CDokumentendatei* pRecord,
                             CObArray** ppList);
// A new document first in the list once committed; the commit creates a missing list.
void PrepareNewDokumentendateiInList(std::optional<CTreeInsertScope<CDokumentendatei>>& scope, CTreeEntry* pParent,
                                     CObArray** ppList);

// Hint 1 for the entry from the sender to the outermost document above the entry's own.
void NotifyRootViewsModified(CTreeEntry* pEntry, CView* pSender);

// Command 6064: every marked record of the record's own list becomes a follow page at
// the end of its follow-page list, the last marked first; the marks are cleared.
void AttachMarkedAsFollowPages(CDokumentendatei* pRecord);
