#pragma once
// Documents and follow-ups from the clipboard or a drop: reading, the probes that say
// whether a paste would take something, and the pastes on a document.

#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/WinTypes.h"

class CDokumentendatei;
class COleDataObject;
class CTreeDocument;
class CTreeEntry;

// The text of "Dokumentendatei_xml" (UTF-16), else the Unicode text, else the 8-bit
// text; a document read from it as ReadDokumentendateiFromXmlText reads one, or null.
CDokumentendatei* ReadDokumentendateiFromDataObject(COleDataObject* pDataObject, CTreeEntry* pParent);
// A new document from the first child element of that name under the first element
// of the XML text, in no list, the caller's; null when the text does not parse or
// holds no such element there.
CDokumentendatei* ReadDokumentendateiFromXmlText(const CString& text, const char* elementName, CTreeEntry* pParent);

// The probes refresh the document's views first. TRUE when they decide, with the answer;
// FALSE when they leave the decision to the next (format not registered or not offered,
// the parent or the record refuses changes).
BOOL CanPasteWiedervorlage(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pRecord,
                           CTreeEntry* pParent, int& answer);
BOOL CanPasteDokumentendatei(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pRecord,
                             CTreeEntry* pParent, int& answer);

// A document read from the data object, inserted directly behind the record in the
// record's list and marked in the views; 0 when none was read.
int PasteDokumentendateiBehind(COleDataObject* pDataObject, CTreeEntry* pRecord);
// A follow-up made from the data object, first in the record's follow-up list; 0 when none.
int PasteWiedervorlageFirst(COleDataObject* pDataObject, CDokumentendatei* pRecord, CObArray*& pList);
