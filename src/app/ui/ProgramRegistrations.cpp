/*
 * Ties the program's modules together at start. The long sequence enters classes, forms, panes and
 * self-tests, and at some places hands a module a function through which it reaches another part
 * of the program. Those that need the application object look it up when they are called, not when
 * they are registered, so the sequence itself can run without one. A static flag limits the
 * sequence to one run, while the open-file picker is installed separately and set again at each
 * call.
 */
#include "app/ui/ProgramRegistrations.h"

#include "ai/AiRegistration.h"
#include "ai/ui/AiRunsRegistration.h"
#include "ai/ui/PromptTemplatesRegistration.h"
#include "calendar/ui/CalendarFormsRegistration.h"
#include "calendar/ui/CalendarPaneRegistration.h"
#include "documents/DocumentClassRegistration.h"
#include "documents/ocr/OcrBatch.h"
#include "documents/ocr/OcrRegistration.h"
#include "documents/pdf/ImagesToPdf.h"
#include "documents/ui/DocumentFormRegistration.h"
#include "export/ExportClassRegistration.h"
#include "export/ui/ExportFormsRegistration.h"
#include "folders/FolderClassRegistration.h"
#include "folders/MappeMail.h"
#include "folders/ui/FolderFormsRegistration.h"
#include "forms/FormLayoutClassRegistration.h"
#include "forms/ui/FormLayoutFormsRegistration.h"
#include "foundation/system/dates/DateSelfTestRegistration.h"
#include "foundation/system/files/CsvFileSelfTestRegistration.h"
#include "foundation/system/objects/SystemClassRegistration.h"
#include "foundation/system/paths/PathSelfTestRegistration.h"
#include "foundation/system/processes/ProcessorLoadSelfTestRegistration.h"
#include "foundation/system/program/SystemServiceSelfTestRegistration.h"
#include "foundation/system/scanner/ScannerSelfTestRegistration.h"
#include "foundation/text/selftest/TextSelfTestRegistration.h"
#include "import/ImportClassRegistration.h"
#include "import/ui/ImportFormsRegistration.h"
#include "look/frame/ui/MainWindowLookParts.h"
#include "model/ModelClassRegistration.h"
#include "model/ModelSelfTestRegistration.h"
#include "panes/ui/FolderListPaneRegistration.h"
#include "panes/ui/IndexPaneRegistration.h"
#include "panes/ui/PanesRegistration.h"
#include "panes/ui/SearchPaneRegistration.h"
#include "project/NewDocumentFiles.h"
#include "project/ProjectClassRegistration.h"
#include "project/ui/ProjectFormsRegistration.h"
#include "project/ui/ProjectTreeRegistration.h"
#include "reports/ReportClassRegistration.h"
#include "reports/ui/ReportFormsRegistration.h"
#include "scanning/ui/SaneScanRegistration.h"
#include "app/commands/MainCommandTable.h"
#include "scanning/ui/ScanningRegistration.h"
#include "app/ui/MainApp.h"
#include "ui/controls/ControlSelfTestRegistration.h"
#include "ui/dialogs/FilePicker.h"
#include "viewer/ui/PreviewPaneRegistration.h"
#include "viewer/ui/ViewerPaneRegistration.h"
#include "web/WebClassRegistration.h"
#include "web/ui/WebFormsRegistration.h"

void RegisterProgramClassesAndSelfTests()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the first registration, so a call that comes back here from within the sequence
    // returns at once instead of starting it over.
    registered = true;
    RegisterSystemArchiveClasses();
    RegisterTextSelfTests();
    RegisterPathSelfTests();
    RegisterDateSelfTests();
    RegisterSystemServiceSelfTests();
    RegisterScannerSelfTests();
    RegisterProcessorLoadSelfTests();
    RegisterCsvFileSelfTests();
    EnsureModelClassesRegistered();
    RegisterModelSelfTests();
    EnsureProjectClassesRegistered();
    EnsureFolderClassesRegistered();
    EnsureDocumentClassesRegistered();
    RegisterDocumentRecognition();
    RegisterProjectTreeViewClass();
    RegisterProjectForms();
    RegisterFolderForms();
    RegisterCalendar();
    RegisterDocumentForm();
    // Only the function is handed over; nothing is written at this point.
    SetImagesToPdfWriter(WriteImageListToPdf);
    RegisterScanning();
    RegisterMainMenu();
    RegisterPreviewPane();
    RegisterSaneScanning();
    RegisterControlSelfTests();
    RegisterViewerPane();
    RegisterPanes();
    RegisterSearchPane();
    RegisterIndexPane();
    RegisterFolderListPane();
    RegisterCalendarPane();
    RegisterAiClient();
    // The templates get the text recognition as a function to call later, so registering them
    // starts no recognition.
    RegisterPromptTemplates(RunOcrForUnrecognizedDocuments);
    RegisterAiRuns();
    // The list is built anew at each call and so shows the recent files of that moment. Without an
    // application object or a file list it comes back empty.
    RegisterMainWindowLookParts([] {
        std::vector<RecentFileEntry> entries;
        const wxFileHistory* pList = GetMainApp() != nullptr ? GetMainApp()->GetRecentFileList() : nullptr;
        // The ids run on in the order of the history: the first file gets RecentFileFirstMenuId,
        // the third RecentFileFirstMenuId + 2. Whoever turns such an id back into a file must
        // count in the same order. The null test stands in the condition, so a missing list ends
        // the loop before GetCount is called.
        for (size_t i = 0; pList != nullptr && i < pList->GetCount(); ++i)
            entries.push_back(
                {RecentFileFirstMenuId + static_cast<UINT>(i), CString(pList->GetHistoryFile(i).wc_str())});
        return entries;
    });
    EnsureReportClassesRegistered();
    EnsureFormLayoutClassesRegistered();
    RegisterFormLayoutForms();
    // Asked at each call, so a report gets the application's print data as it stands then; the
    // answer is null while there is no application object.
    RegisterReportForms(
        []() -> const wxPrintData*
        {
            const CmainApp* pApp = GetMainApp();
            return pApp != nullptr ? pApp->GetPrintData() : nullptr;
        });
    EnsureExportClassesRegistered();
    RegisterExportForms();
    EnsureImportClassesRegistered();
    RegisterImportForms();
    EnsureWebClassesRegistered();
    RegisterWebForms();
}

void InstallNewDocumentDialogs()
{
    // GetFilePicker runs at each request, not here, so the picker in place at that time is used.
    // The chosen file comes back through path, and the result is compared with FALSE to turn it
    // into a bool.
    SetOpenFilePicker([](const CString& filter, CString& path)
                      { return GetFilePicker().PickOpenFile(filter, path) != FALSE; });
}
