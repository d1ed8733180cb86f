#pragma once
// Copies of documents under readable names into a directory, for the index and search
// panes' copy command. The readable name is BezeichnerStr of the Bezeichnung followed,
// when the Keywort is not empty, by a blank and the Keywort ("Rechnung Mai" gives
// Rechnung_Mai), so no field can carry a "/" into the target path. Nothing in the
// target is overwritten: a taken name gets "_2", "_3" … before the extension.

#include "foundation/system/paths/Directory.h"

class CDokumentendatei;
class CTreeEntry;

CString ReadableDocumentName(CDokumentendatei& document);

// With copyCompletely a follow page brings its whole document, and a document comes
// with its follow pages; without it only the entry's own file is copied. 1 when every
// copy was made; 0 when the directory is missing and cannot be made, the entry is no
// document or a copy failed, which is then shown in the error window (the first only).
int CopyDocumentToDirectory(CTreeEntry* pEntry, const CDirectory& target, BOOL copyCompletely);
// The document's file as readable name + extension in lower case; with follow pages
// readable name + "_01" + extension, then "_02", "_03" … with each page's own extension.
int CopyDocumentWithFollowPages(CDokumentendatei* pDocument, const CDirectory& target);

// The version copies beside a file: its full name, "_" and at least four digits.
CString VersionCopyPath(const CString& filePath, int number);
// The first number from 1 that names no file; a gap is filled.
CString NextVersionCopyPath(const CString& filePath);
