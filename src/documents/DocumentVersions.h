#pragma once
// The old versions of a document file as the document form lists and opens them: the
// copies beside the file named by its full name, "_" and four digits. Only the numbers
// 0 to 98 are looked for, although the new-version command goes on counting; a copy
// numbered 0000 is listed too. Opening works on a temporary copy, so the version file
// itself is never opened or changed.

#include "platform/CString.h"

#include <vector>

class CDokumentendatei;

inline constexpr int HighestListedVersion = 98;

struct DocumentVersionRow
{
    int nNumber = 0;
    // The number without leading zeros.
    CString number;
    // The file's birth time in local time, "%d.%m.%Y %H:%M"; empty when it can't be told.
    CString date;
    // The whole size in bytes, also beyond 4 GB.
    CString size;
};

// The versions that exist of the file, in ascending number order.
std::vector<DocumentVersionRow> ListDocumentVersions(const CString& filePath);
// The same for the document's file; none for a record that is gone.
std::vector<DocumentVersionRow> ListDocumentVersions(CDokumentendatei* pDocument);

// The viewer lets go of its file, the version is copied to a new name in the program's
// temporary folder with the file's extension (replacing a file of that name), and the
// desktop opens the copy, not waited for. The copy's path; empty when there was no
// version file or no copy could be made (nothing is opened then).
CString OpenDocumentVersion(CDokumentendatei* pDocument, int number);
