/*
 * Starts and ends the program and keeps the list of open projects and the recent-file list. OnInit
 * runs InitInstance, wxWidgets then enters OnRun, and OnExit calls ExitInstance, which does its
 * work only after a start that reached its last step. Opening and creating a project meet in
 * AddDocument, which puts the document into m_Documents and makes its window;
 * OnProjectWindowClosed takes it out again. Saving goes from SaveModified to SaveDocument, and on
 * to SaveDocumentAs while the project has no path.
 */
#include "shell/ui/MainApp.h"

#include "ai/OllamaClient.h"
#include "foundation/system/jobs/JobDoDelete.h"
#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/system/program/Log.h"
#include "foundation/system/program/StartFlags.h"
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/stringtables/StringTable.h"
#include "foundation/ui/WxAdapters.h"
#include "options/Options.h"
#include "options/ui/InstallOptionsDialog.h"
#include "platform/AppProfile.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/ProjectClassRegistration.h"
#include "project/ProjectOpenedNotice.h"
#include "shell/AppStartup.h"
#include "shell/DefaultPrinter.h"
#include "shell/MainWindowPlacement.h"
#include "shell/SharedContextMenus.h"
#include "shell/ShellFileType.h"
#include "shell/ui/ApplicationImageList.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/ProgramRegistrations.h"
#include "shell/ui/ProjectChildFrame.h"
#include "shell/ui/ToolkitLanguage.h"
#include "ui/dialogs/FilePicker.h"
#include "ui/dialogs/InstallErrorWindow.h"
#include "ui/fonts/UiFonts.h"

#include <wx/cmdline.h>

#include <algorithm>

namespace
{
// Each argument after the program's name is one token of the command line.
std::vector<CString> ArgumentsOf(int argc, const wxCmdLineArgsArray& argv)
{
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i].wc_str());
    return arguments;
}

constexpr const wchar_t* ProjectExtension = L".orp";
constexpr const wchar_t* ProjectFilter = L"Project (*.orp)|*.orp";

// The profile counts its entries from 1 while the list counts from 0, so index 0 gives "File1" and
// index 7 gives "File8".
CString RecentFileEntry(size_t index)
{
    CString entry;
    entry.Format(L"File%d", static_cast<int>(index + 1));
    return entry;
}
} // namespace

// The cast gives null both when no application object exists and when the running one is of
// another class, so callers have to test the result.
CmainApp* GetMainApp()
{
    return dynamic_cast<CmainApp*>(wxTheApp);
}

CORVA_Dokument* GetActiveProjectDocument()
{
    CMainFrame* pFrame = GetMainFrame();
    if (pFrame == nullptr)
        return nullptr;
    CMDIChildProjectTreeWithFormular* pChild = pFrame->GetActiveProjectChild();
    return pChild != nullptr ? pChild->GetDocument() : nullptr;
}

// The third value of each row is the id sent as a menu command when the key is pressed. The row
// count is taken from the array, so a new row needs no other change.
wxAcceleratorTable BuildAcceleratorTable()
{
    const wxAcceleratorEntry entries[] = {
        {wxACCEL_CTRL, 'K', 6003},      {wxACCEL_NORMAL, WXK_F8, 6000}, {wxACCEL_NORMAL, WXK_F9, 6007},
        {wxACCEL_CTRL, 'I', 6006},      {wxACCEL_NORMAL, WXK_F1, 6013}, {wxACCEL_CTRL, 'O', 6019},
        {wxACCEL_NORMAL, WXK_F5, 6028}, {wxACCEL_NORMAL, WXK_F7, 6046}, {wxACCEL_CTRL, 'W', 6045},
        {wxACCEL_NORMAL, WXK_F2, 6052}, {wxACCEL_NORMAL, WXK_F3, 6056}, {wxACCEL_CTRL, 'D', 6057},
        {wxACCEL_CTRL, 'N', 6060},      {wxACCEL_CTRL, 'F', 6064},
    };
    return wxAcceleratorTable(static_cast<int>(std::size(entries)), entries);
}

CmainApp::CmainApp()
{
    // Command events that no window handles travel on to the application object, so these handlers
    // act as the last stop for the file commands.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenNewDocument(); }, 57600);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnFileOpen(); }, 57601);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnOpenRecentFile(event.GetId()); }, RecentFileFirstId,
         RecentFileLastId);
    // The menu items carry toolkit ids and are mapped to the command range first: the third item
    // has the id RecentFileFirstMenuId + 2, becomes 57618 and so reaches index 2 in
    // OnOpenRecentFile.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event)
        { OnOpenRecentFile(RecentFileFirstId + event.GetId() - RecentFileFirstMenuId); },
        RecentFileFirstMenuId, RecentFileFirstMenuId + RecentFileCount - 1);
}

void CmainApp::OnFileOpen()
{
    CString path;
    if (GetFilePicker().PickOpenFile(ProjectFilter, path))
        OpenDocumentFile(path);
}

CmainApp::~CmainApp() = default;

bool CmainApp::OnInit()
{
    SetProgramCommandLine(ArgumentsOf(argc, argv));
    if (!InitInstance())
        return false;
    // A batch run that has finished its self-tests closes the window at once. OnInit still answers
    // true, because after false wxWidgets would never enter OnRun, and the exit code set here
    // would not be handed out.
    if (m_pFrame != nullptr && m_pFrame->SelfTestsRan() && IsBatchMode())
    {
        m_nExitCode = m_pFrame->SelfTestFailures() == 0 ? 0 : 1;
        m_pFrame->Close(true);
    }
    return true;
}

int CmainApp::OnExit()
{
    ExitInstance();
    return wxApp::OnExit();
}

int CmainApp::OnRun()
{
    // The process exit code is what OnRun answers, not OnExit.
    const int loopCode = wxApp::OnRun();
    // A failed self-test run outranks the result of the event loop; with m_nExitCode at 0 the
    // loop's own code is passed on.
    return m_nExitCode != 0 ? m_nExitCode : loopCode;
}

// Runs the start in a fixed order. FALSE comes only from a main window that could not be created;
// m_bStarted is still false then, so ExitInstance has nothing to undo or to write.
BOOL CmainApp::InitInstance()
{
    UseTheUsersLanguageForTheToolkit();
    InstallWxAdapters();
    InstallErrorWindow();
    InstallOptionsDialog();
    ConnectMessageBoxToStringTable();
    InstallNewDocumentDialogs();
    // 1. to 3.
    InitStartFlags();
    // 4. There is no OLE to start. 6.
    WriteLog(L"Language module initialized");
    // 7.
    m_Accelerators = BuildAcceleratorTable();
    WriteLog(L"Hotkeys loaded");
    // 8., 9.
    RunBeforeMainWindow(this);
    // 10.
    LoadRecentFiles();
    RegisterProgramClassesAndSelfTests();
    // 11.
    RegisterProjectDocumentTemplate();
    // 12.
    RegisterSharedResources();
    // 13.
    auto* pFrame = new CMainFrame; // a top-level window: destroyed through Destroy
    // Stored before OnCreate runs, so that GetFrame already answers with the window during its
    // creation. When that fails, the pointer is cleared again after Destroy.
    m_pFrame = pFrame;
    if (!pFrame->OnCreate())
    {
        pFrame->Destroy();
        m_pFrame = nullptr;
        return FALSE;
    }
    pFrame->SetAcceleratorTable(m_Accelerators);
    // 14.
    SetTopWindow(pFrame);
    pFrame->ApplyVisualStyle(pFrame->GetVisualStyle());
    WriteLog(L"Main frame initialized");
    // 15., 16. Only the program's own switches are read; the file is opened after the start.
    WriteLog(L"Command line parsed");
    WriteLog(L"COM-Server initialized");
    // 17. The first start opens maximised; later ones as the window was closed.
    if (MainWindowOpensMaximized())
        pFrame->Maximize();
    pFrame->Show();
    pFrame->Update();
    WriteLog(L"Main windows displayed");
    // 18.
    InitPrinter();
    // 19.
    m_bStarted = true;
    return TRUE;
}

// Writes the settings back and then releases what the start set up. m_bStarted is cleared at the
// end, so a second call returns at once and cannot write the profile again.
int CmainApp::ExitInstance()
{
    if (!m_bStarted)
        return 0;
    // The printer settings are written only when a default printer was found at the start and one
    // still exists now; otherwise the stored values stay as they are.
    if (m_pPrintData && !FindDefaultPrinter().IsEmpty())
    {
        WriteProfileInt(L"Printer", L"dmOrientation", m_pPrintData->GetOrientation());
        WriteProfileInt(L"Printer", L"dmCopies", m_pPrintData->GetNoCopies());
    }
    SaveRecentFiles();
    // Jobs still queued never run now; they end with the program, the deferred deletes
    // excepted, which stay for the program's last sweep.
    GetJobList().RemoveAllWhere([](const CvgJob& job) { return dynamic_cast<const CJobDoDelete*>(&job) == nullptr; });
    // Requests still running on detached workers end before libcurl goes.
    ShutDownOllamaClient();
    WriteLog(L"Exit program");
    FreeLanguageModule();
    m_Accelerators = wxAcceleratorTable();
    m_bStarted = false;
    m_pFrame = nullptr;
    return 0;
}

// RegisterProgramClassesAndSelfTests has already asked for the project classes earlier in the
// start, so this registration has to bear being called twice.
void CmainApp::RegisterProjectDocumentTemplate()
{
    EnsureProjectClassesRegistered();
    RegisterShellFileType(GetProgramPath());
}

void CmainApp::RegisterSharedResources()
{
    InitCourierFont();
    RegisterStartupResources([] { GetApplicationImageList().Load(); });
    LoadSharedContextMenus();
}

void CmainApp::InitPrinter()
{
    const CString printer = FindDefaultPrinter();
    if (printer.IsEmpty())
        return;
    m_pPrintData = std::make_unique<wxPrintData>();
    m_pPrintData->SetPrinterName(wxString(printer.GetString()));
    // The printer's own orientation is the default when the profile holds none. Whatever is
    // stored, the next line lets through landscape alone and turns every other number into
    // portrait.
    const int orientation = static_cast<int>(GetProfileInt(L"Printer", L"dmOrientation", m_pPrintData->GetOrientation()));
    m_pPrintData->SetOrientation(orientation == wxLANDSCAPE ? wxLANDSCAPE : wxPORTRAIT);
    m_pPrintData->SetNoCopies(static_cast<int>(GetProfileInt(L"Printer", L"dmCopies", m_pPrintData->GetNoCopies())));
    WriteLog(L"Printer initialized");
}

// Empty entries are skipped, so gaps close up. With File1 = A, File2 empty and File3 = B, B is
// added first and A second, which leaves A on top and B directly below.
void CmainApp::LoadRecentFiles()
{
    m_pRecentFiles = std::make_unique<wxFileHistory>(RecentFileCount, RecentFileFirstMenuId);
    // The menus name each project by its whole path, as the ribbon's list does.
    m_pRecentFiles->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
    // Stored newest first; added oldest first so that the newest ends on top.
    for (int i = RecentFileCount - 1; i >= 0; --i)
    {
        const CString path = GetProfileString(L"Recent File List", RecentFileEntry(i));
        if (!path.IsEmpty())
            m_pRecentFiles->AddFileToHistory(wxString(path.GetString()));
    }
}

void CmainApp::SaveRecentFiles()
{
    if (!m_pRecentFiles)
        return;
    // The batch object lives until the function returns and so spans the writes of all eight
    // entries.
    CAppProfileBatch batch;
    for (size_t i = 0; i < RecentFileCount; ++i)
    {
        // Entries past the end of the list are written as null. After a list of five shrinks to
        // four, File5 would otherwise keep its old path and come back at the next start.
        if (i < m_pRecentFiles->GetCount())
            WriteProfileString(L"Recent File List", RecentFileEntry(i), m_pRecentFiles->GetHistoryFile(i).wc_str());
        else
            WriteProfileString(L"Recent File List", RecentFileEntry(i), nullptr);
    }
}

// Opens the entry when its path is still a file, which is kind 1 here. Otherwise the user is told,
// and the entry leaves both the list and the profile.
void CmainApp::OnOpenRecentFile(int nId)
{
    if (!m_pRecentFiles)
        return;
    // An id below the first one wraps round to a huge unsigned index, so the single comparison
    // below rejects ids on both sides of the range. It also covers the command ids beyond the
    // eight entries.
    const size_t index = static_cast<size_t>(nId - RecentFileFirstId);
    if (index >= m_pRecentFiles->GetCount())
        return;
    const CString path(m_pRecentFiles->GetHistoryFile(index).wc_str());
    if (GetPathKind(path) == 1)
    {
        OpenDocumentFile(path);
        return;
    }
    CString text = LoadResString(11141);
    text.Replace(L"%1", path);
    AfxMessageBox(text, MB_OK);
    m_pRecentFiles->RemoveFileFromHistory(index);
    SaveRecentFiles();
}

void CmainApp::AddToRecentFiles(const CString& path)
{
    if (!m_pRecentFiles)
        return;
    m_pRecentFiles->AddFileToHistory(wxString(path.GetString()));
    // Kept at once, not only at the program's end: a run that never gets there, or whose
    // end goes wrong, still leaves its projects for the next start.
    SaveRecentFiles();
}

// A path that is already open gets its existing window activated and its existing document
// returned, without reading the file again. Otherwise the document is read first and joins the
// list only when that succeeded, so a file that cannot be read leaves no trace in the list or the
// recent files.
CORVA_Dokument* CmainApp::OpenDocumentFile(const CString& path, bool bAddToRecentFiles)
{
    for (CORVA_Dokument* pOpen : m_Documents)
        if (pOpen->GetPathName() == path)
        {
            for (wxWindow* pChild : m_pFrame->GetClientWindow()->GetChildren())
                if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild);
                    pProject != nullptr && pProject->GetDocument() == pOpen)
                    pProject->ActivateFrame();
            return pOpen;
        }
    auto* pDocument = new CORVA_Dokument; // the list of open projects owns it from here
    if (!pDocument->OnOpenDocument(path))
    {
        // The document is not in the list yet, so nobody else would free it.
        delete pDocument;
        return nullptr;
    }
    // Set before AddDocument, so the project window is created for a document that already knows
    // its path.
    pDocument->SetPathName(path);
    if (!AddDocument(pDocument))
        return nullptr;
    NotifyProjectOpened(pDocument);
    if (bAddToRecentFiles)
        AddToRecentFiles(path);
    return pDocument;
}

// The document enters the list before its window is made, so GetDocuments already contains it
// while Create runs. Without a main window the list entry alone counts as success.
bool CmainApp::AddDocument(CORVA_Dokument* pDocument)
{
    m_Documents.push_back(pDocument);
    if (m_pFrame == nullptr)
        return true;
    auto* pChild = new CMDIChildProjectTreeWithFormular; // a child of the main window
    if (!pChild->Create(m_pFrame, pDocument))
    {
        pChild->Destroy();
        return false;
    }
    pChild->ActivateFrame();
    return true;
}

CORVA_Dokument* CmainApp::OpenNewDocument()
{
    auto* pDocument = new CORVA_Dokument; // the list of open projects owns it from here
    if (!pDocument->OnNewDocument())
    {
        delete pDocument;
        return nullptr;
    }
    return AddDocument(pDocument) ? pDocument : nullptr;
}

// The document is taken out of the list before it is closed, so the list no longer names it while
// OnCloseDocument runs. A document that is not in the list is ignored, which makes a repeated call
// do nothing.
void CmainApp::OnProjectWindowClosed(CORVA_Dokument* pDocument)
{
    auto found = std::find(m_Documents.begin(), m_Documents.end(), pDocument);
    if (found == m_Documents.end())
        return;
    m_Documents.erase(found);
    pDocument->OnCloseDocument();
}

// Stops at the first project whose question is cancelled or whose save fails. Projects saved
// before that point stay saved.
BOOL CmainApp::SaveAllModified()
{
    for (CORVA_Dokument* pDocument : m_Documents)
        if (!SaveModified(pDocument))
            return FALSE;
    return TRUE;
}

BOOL CmainApp::SaveModified(CORVA_Dokument* pDocument)
{
    if (!pDocument->IsModified())
        return TRUE;
    CString prompt;
    prompt.Format(LoadResString(19059), static_cast<const wchar_t*>(pDocument->GetProjectName()));
    const int answer = AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return FALSE;
    // "No" answers TRUE as well: the caller may go on, and the changes stay unsaved.
    if (answer == IDNO)
        return TRUE;
    return SaveDocument(pDocument);
}

BOOL CmainApp::SaveDocument(CORVA_Dokument* pDocument)
{
    if (pDocument->GetPathName().IsEmpty())
        return SaveDocumentAs(pDocument);
    return pDocument->DoFileSave();
}

BOOL CmainApp::SaveDocumentAs(CORVA_Dokument* pDocument)
{
    const CString current = pDocument->GetPathName();
    const CString folder = current.IsEmpty() ? LastProjectFolder() : GetFolderPart(current);
    // The name becomes a file name of that folder, not a path of its own.
    CString name = pDocument->GetProjectName();
    // A project named "Haus/Nord" is proposed as "Haus_Nord.orp"; with the slash left in, the part
    // before it would read as a folder.
    name.Replace(L"/", L"_");
    if (GetExtension(name).CompareNoCase(ProjectExtension) != 0)
        name += ProjectExtension;
    CString path;
    if (!GetFilePicker().PickSaveFile(BuildFilename(folder, name), ProjectFilter, path))
        return FALSE;
    // The user may have typed another name in the dialog, so the extension is checked again. The
    // comparison ignores case, so "Plan.ORP" is kept as it is.
    if (GetExtension(path).CompareNoCase(ProjectExtension) != 0)
        path += ProjectExtension;
    if (!pDocument->DoSave(path))
        return FALSE;
    // The recent files and the titles change only after the save succeeded; a cancelled or failed
    // one leaves both untouched.
    AddToRecentFiles(path);
    ShowTitleOf(pDocument);
    return TRUE;
}

CString CmainApp::LastProjectFolder() const
{
    if (m_pRecentFiles && m_pRecentFiles->GetCount() > 0)
    {
        const CString folder = GetFolderPart(CString(m_pRecentFiles->GetHistoryFile(0).wc_str()));
        // Kind 2 is a folder that exists. When the newest project's folder is gone, for example on
        // a removed drive, the folder from the options is used instead.
        if (GetPathKind(folder) == 2)
            return folder;
    }
    return g_Options.GetVerzeichnis_Projekte();
}

void CmainApp::ShowTitleOf(CORVA_Dokument* pDocument)
{
    if (m_pFrame == nullptr)
        return;
    for (wxWindow* pChild : m_pFrame->GetClientWindow()->GetChildren())
        if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild);
            pProject != nullptr && pProject->GetDocument() == pDocument)
            pProject->UpdateTitle();
    m_pFrame->UpdateTitle();
}

// A null module is ignored; FreeLanguageModule is the way to drop one. A different module first
// releases the old one and then takes its place, while the same module is merely set as the string
// table again.
void CmainApp::SetLanguageModule(std::shared_ptr<const IStringTable> module)
{
    if (!module)
        return;
    if (module != m_pLanguageModule)
        FreeLanguageModule();
    m_pLanguageModule = module;
    SetStringTable(module);
}

void CmainApp::FreeLanguageModule()
{
    if (!m_pLanguageModule)
        return;
    m_pLanguageModule.reset();
    // The string table is cleared together with the module, so that lookups no longer go to the
    // one given up here.
    SetStringTable(nullptr);
}
