#pragma once
// The paste steps that binders, binder entries and folders share for a record read from
// a data object in the record's own clipboard form.

#include "platform/OleDataSource.h"

class COleDataObject;
class CTreeDocument;
class CTreeEntry;

// Reads the record from the data object, not yet in any list; the caller owns it.
using ReadRecordFromData = CTreeEntry* (*)(COleDataObject* pDataObject, CTreeEntry* pParent);

// The record read, inserted directly after pRecord in its parent's list (at the front
// when pRecord is not found there) and marked in the views; 1 without inserting when
// pRecord is in no list, 0 when nothing was read.
int PasteRecordAfter(COleDataObject* pDataObject, CTreeEntry* pRecord, ReadRecordFromData read);
// TRUE when it decided (always without a document: answer 0); answer then says whether
// a record could be read for the target under the parent. FALSE, undecided, when the
// format is not registered or not offered, or the target or the parent refuses changes.
BOOL CanPasteRecord(COleDataObject* pDataObject, CTreeDocument* pDocument, CTreeEntry* pTarget, CTreeEntry* pParent,
                    CLIPFORMAT format, ReadRecordFromData read, int& answer);
