#pragma once
// The naming hint of an analysis: the designations of the other documents of the same
// folder, so that the model names a document in the style of its neighbours.

#include "platform/Arrays.h"
#include "platform/CString.h"

class CDokumentendatei;
class COrdner;
class CTreeEntry;

// At most the last 12 designations of the record's folder (the record itself when it
// is a folder, else its nearest folder above), each "- ", at most 80 characters and
// CR LF; empty without a folder. The excluded document (or null) is not among them.
CString CollectSiblingDocumentNames(CTreeEntry* pRecord, CTreeEntry* pExcluded);

// One document of the folder's walk: its designation without dates, doubled blanks and
// trailing separators joins the list unless it is empty, a numbered default name
// ("Bild" and digits, or digits alone) or already there (A to Z folded). Documents of
// sub-folders and the excluded one are skipped. Always true, so the walk goes on.
bool AddSiblingDocumentName(CTreeEntry* pExcluded, COrdner* pFolder, CStringArray& list,
                            CDokumentendatei* pDocument);
