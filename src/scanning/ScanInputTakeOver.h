#pragma once
// Taking a file of the scan input directory over into the project: as a new document of
// the folder at or above the selected entry, or as the next follow page of the selected
// document. Errors go to the error window; nothing here needs a window.

#include "platform/CString.h"

class CDokumentendatei;
class CTreeEntry;

// The selected entry answers first, then the folders above it take the file over; the
// new record, or null when nothing was taken over. The option to put new documents
// first is off while the folders answer and as before afterwards.
CTreeEntry* TakeOverScanInputAsDocument(const CString& path, bool rename, CTreeEntry* pSelected);

// The free follow-page name of the main document for a file with that extension: the
// main title, "-" and 02 … 98, the first number with no file of that name in any case;
// empty when all are taken.
CString NextFollowPagePath(CDokumentendatei* pMain, const CString& extension);

// The file, its ".txt" and ".ki" and its preview copy become the next follow page of the
// selected document (of its main document when it is a follow page). The sources are
// deleted only after their copies are complete. The new page, or null with the error
// shown.
CDokumentendatei* TakeOverScanInputAsFollowPage(const CString& path, CTreeEntry* pSelected);
