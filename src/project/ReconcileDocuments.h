#pragma once
// The one step that archives and folders share when they take in a listed file: a new
// document record, unless the file-name map already knows the name.

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Maps.h"

class CTreeEntry;

// Key of the file-name map: the file name upper-cased.
CString DocumentFileKey(const CString& fileName);
// Nothing when the map holds the file's key. Otherwise a document record (made by type
// name, "Dateiname" the file name, "Bezeichnung" its DocumentTitle) goes to the end of the
// list, or to position 0 with the option "Neue_Dokumente_vorne_einfugen", without
// insertion hints to the views; it gets its note, is bound to the parent's tree document
// and entered in the map. The new record, or null when nothing was added.
CTreeEntry* AddDocumentRecordForFile(CTreeEntry* pParent, CObArray* pList, const CString& fileName,
                                     CMapStringToOb& map);
// The modified notice and hint of a directory's records go out once, after the last one
// was added: the ancestors and views need not hear of each record of a folder.
void NotifyDocumentRecordsAdded(CTreeEntry* pLastRecord);
