#pragma once
// The main window's batch commands on many documents below the marked entry: removing
// the documents marked for deletion, handing documents without text file to recognition
// again, and starting the recognition of those not recognised yet.

#include "platform/CString.h"

#include <functional>
#include <memory>

class CTreeDocument;
class CTreeEntry;
class IProgressWindow;

// Opens the progress window of the deletions with its title; the caller's window.
using ProgressWindowMaker = std::function<std::unique_ptr<IProgressWindow>(const CString& title)>;

// The documents below the entry that are marked for deletion delete themselves with
// their image files, without single questions, under a progress window; then the count
// is reported. Without an entry nothing happens; with none marked string 1451 is shown.
// The number deleted, or -1 when nothing was there to delete.
int RemoveDocumentsMarkedToDelete(CTreeEntry* pMarked, const ProgressWindowMaker& makeProgress);

// The documents below the entry without text file are marked for recognition again;
// string 1455 reports how many ("keine" for none). Nothing without a project.
void MarkDocumentsWithoutTextForRecognition(CTreeDocument* pProject, CTreeEntry* pMarked);

// The run that starts the recognition of a subtree; the documents' own by default.
using OcrRunner = std::function<void(CTreeEntry* pRecord, bool all)>;
void SetOcrRunner(OcrRunner runner);
// With a project and a marked entry the entry's documents not yet recognised are
// handed to recognition in parallel batches, not waited for. A missing tesseract is
// named in a message, and nothing starts.
void RunOcrForMarkedEntry(CTreeDocument* pProject, CTreeEntry* pMarked);
