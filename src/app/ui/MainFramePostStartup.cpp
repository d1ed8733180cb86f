#include "app/ui/MainFrame.h"

#include "foundation/system/jobs/JobList.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/program/CommandLine.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/AppProfile.h"
#include "shell/MainWindowLook.h"
#include "shell/ProgramVersion.h"
#include "app/ScanInputFolder.h"
#include "shell/ShellPanes.h"
#include "app/ui/MainApp.h"

namespace
{
void ShowPlaceholderPage()
{
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
        pViewer->ShowFileInViewer(BuildFilename(GetProgramFolder(), L"empty.pdf"), nullptr);
}

void OpenStartProject()
{
    CmainApp* pApp = GetMainApp();
    if (pApp == nullptr)
        return;
    CString fileName;
    if (GetFilenameParameter(fileName))
    {
        pApp->OpenDocumentFile(fileName, false);
        return;
    }
    wxFileHistory* pRecent = pApp->GetRecentFileList();
    if (pRecent != nullptr && pRecent->GetCount() > 0)
        pApp->OnOpenRecentFile(RecentFileFirstId);
}

void CheckProgramVersion()
{
    if (GetProfileString(L"Version", L"Programm") != BuildVersionText() && GetMainWindowLook().ResetAllToolbars)
    {
        // Twice, as the bars of an older version need it.
        GetMainWindowLook().ResetAllToolbars();
        GetMainWindowLook().ResetAllToolbars();
    }
    WriteProfileString(L"Version", L"Programm", BuildVersionText());
    OpenStartProject();
}
} // namespace

bool CMainFrame::PostStartup()
{
    // The texts are read again when a different version ran last; compared before
    // this start writes its own version. After none, on a first start, the window was
    // just made with them.
    const CString lastVersion = GetProfileString(L"COptions", L"Version");
    const bool bVersionDiffered = !lastVersion.IsEmpty() && lastVersion != CString(L"4.0.8");
    CheckProgramVersion();
    EnsureScanInputFolder(false);
    if (HasParam(L"Dokusize"))
        SetSize(0, 0, 800, 600);
    WriteProfileString(L"COptions", L"Version", L"4.0.8");
    RunOnUiThreadDelayed(200, ShowPlaceholderPage, CString());
    CString title;
    title.Format(L"%s Vers. [%d.%d.%d]", static_cast<const wchar_t*>(LoadResString(1511)), ProgramVersionMajor,
                 ProgramVersionMinor, ProgramVersionPatch);
    m_Background.Title = title;
    // A pane that waits as a tab is not made yet; it fills its list when it first comes to the front.
    if (MadePaneWindow(1591) != nullptr)
        if (IPromptTemplatesPane* pPrompts = GetShellPanes().GetPromptTemplates())
            pPrompts->RefreshKiPromptTemplateList();
    if (bVersionDiffered)
        RefreshUiTexts();
    Refresh(true);
    return RestorePaneSizes(true);
}
