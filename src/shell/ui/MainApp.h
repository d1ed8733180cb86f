#pragma once
// The program's application object: the start in its fixed order (command-line
// switches, profile, recent files, the project document type, shared resources, the
// main window, printer defaults), the end, the recent-file list and the one list of open
// projects. Each step that the log names writes its line when the program was started
// with "LOG".

#include "platform/CString.h"

#include <wx/app.h>
#include <wx/accel.h>
#include <wx/cmndata.h>
#include <wx/filehistory.h>

#include <memory>
#include <vector>

class CMainFrame;
class CMDIChildProjectTreeWithFormular;
class CORVA_Dokument;
class CTreeDocument;

// The recent-file list: 8 entries, commands 57616 to 57631, section "Recent File List".
inline constexpr int RecentFileCount = 8;
inline constexpr int RecentFileFirstId = 57616;
inline constexpr int RecentFileLastId = 57631;
// The entries' items in the menus carry the toolkit's own ids from this one on, as menu
// ids must stay below 0x7fff there; each stands for its command from 57616 on.
inline constexpr int RecentFileFirstMenuId = wxID_FILE1;

class CmainApp : public wxApp
{
public:
    CmainApp();
    ~CmainApp() override;

    bool OnInit() override;
    int OnExit() override;
    int OnRun() override;

    BOOL InitInstance();
    int ExitInstance();
    // Each modified project asks whether to save; FALSE when the user cancelled.
    BOOL SaveAllModified();
    // The question for one project, named by its name (never "*"): saved, not saved, or
    // FALSE when cancelled or the save failed. A project without a file asks for one.
    BOOL SaveModified(CORVA_Dokument* pDocument);
    // "Speichern": under the project's file, or as "Speichern unter" while it has none.
    BOOL SaveDocument(CORVA_Dokument* pDocument);
    // "Speichern unter": the save dialog proposes the project's name in its own folder, or
    // in the last project folder while it has no file; ".orp" is added when the chosen
    // name lacks it. FALSE when cancelled or the save failed.
    BOOL SaveDocumentAs(CORVA_Dokument* pDocument);

    // The project file opened in a project window of its own; an open one is activated.
    // Null when it cannot be read.
    CORVA_Dokument* OpenDocumentFile(const CString& path, bool bAddToRecentFiles = true);
    CORVA_Dokument* OpenNewDocument();
    void OnOpenRecentFile(int nId);
    // The file menu's open command: a project file the user picks.
    void OnFileOpen();
    wxFileHistory* GetRecentFileList() const { return m_pRecentFiles.get(); }
    // The open projects, in the order they were opened.
    const std::vector<CORVA_Dokument*>& GetDocuments() const { return m_Documents; }
    // A project window closed: its document goes.
    void OnProjectWindowClosed(CORVA_Dokument* pDocument);

    void SetLanguageModule(std::shared_ptr<const class IStringTable> module);
    void FreeLanguageModule();
    bool HasLanguageModule() const { return m_pLanguageModule != nullptr; }
    const wxAcceleratorTable& GetAcceleratorTable() const { return m_Accelerators; }
    // Null while no default printer was found at the start.
    const wxPrintData* GetPrintData() const { return m_pPrintData.get(); }

    CMainFrame* GetFrame() const { return m_pFrame; }

    // The process exit code of a batch "Test" run.
    int GetExitCode() const { return m_nExitCode; }

private:
    // Takes the opened project into the list and shows it in a window of its own when the
    // main window stands; false when that window could not be made.
    bool AddDocument(CORVA_Dokument* pDocument);
    void RegisterProjectDocumentTemplate();
    void RegisterSharedResources();
    void LoadRecentFiles();
    void SaveRecentFiles();
    // The project newest in the list, and the list written to the profile.
    void AddToRecentFiles(const CString& path);
    // The folder of the newest recent project, else the option "Verzeichnis_Projekte".
    CString LastProjectFolder() const;
    // The project's windows and the main window show its title anew.
    void ShowTitleOf(CORVA_Dokument* pDocument);
    void InitPrinter();

    CMainFrame* m_pFrame = nullptr;
    std::unique_ptr<wxFileHistory> m_pRecentFiles;
    // The default printer's settings; null without a default printer.
    std::unique_ptr<wxPrintData> m_pPrintData;
    std::vector<CORVA_Dokument*> m_Documents;
    std::shared_ptr<const class IStringTable> m_pLanguageModule;
    wxAcceleratorTable m_Accelerators;
    bool m_bStarted = false;
    int m_nExitCode = 0;
};

// The application object; null while there is none (unit tests of other parts).
CmainApp* GetMainApp();
// The document of the active project window; null without one.
CORVA_Dokument* GetActiveProjectDocument();
// The accelerator table 1 of the main window's commands.
wxAcceleratorTable BuildAcceleratorTable();
