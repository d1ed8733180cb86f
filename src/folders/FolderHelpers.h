#pragma once
// Helpers over folder lists that the folders and archives share: the file-name map of
// a document list, look-ups by directory name and up the tree, and the insert scopes
// of new binders and folders. The shown-name order is the archive's and the folder's
// list holder's (project/BinderFolderDocumentLists.h).

#include "model/NewEntryScopes.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Maps.h"

#include <functional>
#include <optional>

class COrdner;
class CTreeDocument;
class CTreeEntry;
class CVerzeichnis;

// Empties the map, sizes it for the list and enters every document's upper-cased file
// name through CspSetupDokumentendateiCache. A name already in the map is not entered
// again; its document stays in the list and, when asked for, joins the duplicates.
void BuildDocumentFileMap(CObArray* pDocuments, CMapStringToOb& map, CObArray* pDuplicates = nullptr);

// The first folder of the list whose Pfad equals the name without regard to case.
COrdner* FindOrdnerByDirectoryName(CObArray* pList, const CString& name);
// Hands every tree document met from the record up to the top to the function;
// false stops. Nothing without a record.
void ForEachParentTreeDocument(CTreeEntry* pRecord, const std::function<bool(CTreeDocument*)>& function);
// The first folder from the entry (itself included) to the top; null when the walk
// meets none or there is no entry.
COrdner* ForEachParentOrdner(CTreeEntry* pEntry);
// The first archive from the record (itself included) to the top.
CVerzeichnis* FindParentVerzeichnis(CTreeEntry* pRecord);

// A new binder ("Mappe" through the factory) under the parent: bound to the parent's
// document, which is marked modified, appended, views notified, not selected; the
// caller commits. FALSE, leaving the scope empty, while no binder class is registered.
BOOL PrepareNewMappe(std::optional<CFactoryInsertScope>& scope, CTreeEntry* pParent, CObArray** ppList);
// A binder copied in: a new binder at the end of the list takes the source's content.
// Null for a source that is no binder.
CTreeEntry* CopyBinderInto(CTreeEntry* pParent, CObArray** ppList, CObject* pSource);
// A directory name as the user typed it, without the blanks around it: a typed name
// names the directory without them, while a name taken from disk stays exact.
CString TypedDirectoryName(CString typed);
// A typed directory name must not lead out of the archive's directory.
bool IsPlainNameInside(const CString& directory, const CString& name);
void PrepareNewOrdner(std::optional<CTreeInsertScope<COrdner>>& scope, CTreeEntry* pParent, CObArray** ppList);
// A folder just made, with its directory: the views mark it and refill it (hint 5 with
// refill), so that it reconciles with its directory and shows what it holds at once,
// not only after its parent was collapsed and expanded.
void ShowNewFolderInViews(COrdner* pFolder);
