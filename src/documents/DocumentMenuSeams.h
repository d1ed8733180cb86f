#pragma once
// What the document's context menu reaches beyond the documents: the text recognition
// (which builds on the documents), the application of AI data, the scan start of the
// main window and the display of the recognition commands' menu. Each is installed at
// start-up or by tests; while one is missing its command does nothing.

#include "platform/CString.h"

#include <functional>
#include <vector>

class CDokumentendatei;
class CMenu;
class CTreeEntry;

struct DocumentRecognitionCommands
{
    std::function<void(CDokumentendatei& document)> RecognizeText;
    std::function<void(CTreeEntry* pRecord)> EnsureRecognizedText;
    std::function<void(CDokumentendatei& document)> CopyRecognizedText;
};
void SetDocumentRecognitionCommands(DocumentRecognitionCommands commands);
const DocumentRecognitionCommands& GetDocumentRecognitionCommands();

// Applies the AI answer file beside the document, or the clipboard's answer.
using KiDataApplier = std::function<void(CDokumentendatei& document)>;
void SetKiDataApplier(KiDataApplier applier);
const KiDataApplier& GetKiDataApplier();

// Starts a scan as the main window does; 0 when none started.
using ScanStarter = std::function<int()>;
void SetScanStarter(ScanStarter starter);
// 0 while none is installed.
int StartScanThroughMainWindow();

// The menu id and its builder, registered by the document classes' registration.
constexpr UINT DokumentendateiContextMenuId = 12532;
void BuildDokumentendateiContextMenu(CMenu& menu);

// A colon followed by two backslashes keeps one of them, as the file-name command copies
// a path; other doubled backslashes stay.
CString WithSingleBackslashAfterColon(CString path);

// The argument vector of "gdbus" that asks the file manager to show the file.
std::vector<CString> ShowItemsArguments(const CString& path);
