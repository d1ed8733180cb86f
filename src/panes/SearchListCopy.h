#pragma once
// Copying the listed documents into a directory behind a progress window: one step per
// row, the user may cancel between rows. Only documents are copied; the final text
// counts the copies that succeeded and names the failures apart.

#include "foundation/system/paths/Directory.h"
#include "platform/CString.h"

#include <functional>
#include <vector>

class CTreeEntry;
class IProgressWindow;

// As CopyDocumentToDirectory: 1 when the copy was made.
using DocumentCopier = std::function<int(CTreeEntry* pRecord, const CDirectory& target, BOOL copyCompletely)>;

// Sets the window's range to the rows and answers the final text, "%1 Dokumente nach %2
// kopiert." and, when any copy failed, a second line with the number of failures.
CString CopyListedDocuments(const std::vector<CTreeEntry*>& rows, const CDirectory& target, BOOL copyCompletely,
                            IProgressWindow& progress, const DocumentCopier& copier);
