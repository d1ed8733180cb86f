/*
 * Keeps one map from command id to handler and decides when a handler may run. Menu and update
 * events both take the id's entry from FindMainCommand and put its rule to EvaluateCommandRule
 * with a freshly gathered CommandState, so what is greyed and what is refused follow the same
 * test. RunCommand repeats that test itself, which also stops a command that reaches it without
 * passing a greyed item. EnterMenuCommands fills the map before it binds the two events.
 */
#include "app/ui/MainFrame.h"

#include "model/ActiveTreeLookups.h"
#include "options/Options.h"
#include "shell/AiCommands.h"
#include "shell/CommandFailure.h"
#include "shell/MainWindowLook.h"
#include "shell/MarkedRecord.h"
#include "shell/ScanGroup.h"
#include "shell/ShellPanes.h"
#include "app/commands/MainCommandTable.h"
#include "app/ui/MainApp.h"

namespace
{
bool AiCommandsEntered()
{
    const AiCommands& commands = GetAiCommands();
    return commands.AnalyseDocument || commands.NameDocumentThroughChat;
}
} // namespace

void CMainFrame::EnterCommand(UINT nId, std::function<void()> handler)
{
    // An empty function removes the entry instead of being stored. HasCommand then answers false
    // and the item is greyed, whereas a stored empty function would count as entered and throw
    // std::bad_function_call when run.
    if (handler)
        m_Commands[nId] = std::move(handler);
    else
        m_Commands.erase(nId);
}

bool CMainFrame::HasCommand(UINT nId) const
{
    return m_Commands.contains(nId);
}

CommandState CMainFrame::GetCommandState()
{
    CommandState state;
    state.ActiveProjectDocument = GetActiveProjectDocument() != nullptr;
    state.Marked = GetMarkedRecord();
    state.ConnectedScanMode = ScanGroup::ConnectedScanning != 0;
    state.AiCommandsEntered = AiCommandsEntered();
    state.OnlyCurrentFolders = g_Options.Getnur_aktuelle_Ordner_anzeigen() != 0;
    state.CurrentLook = m_nVisualStyle;
    state.ScanRunning = IsScanRunning();
    const MainWindowLook& look = GetMainWindowLook();
    // Without a look that answers, the layout number comes from the window itself: 1 for classic,
    // 0 otherwise.
    state.MainWindowLayout = look.ChosenLayout ? look.ChosenLayout() : (IsClassicLayout() ? 1 : 0);
    if (IViewerPane* pViewer = GetShellPanes().GetViewer())
    {
        state.ViewerShowsFile = pViewer->ShowsExistingFile();
        state.ViewerPage = pViewer->GetShownPageIndex();
        state.ViewerPageCount = pViewer->GetShownPageCount();
    }
    // Open includes a pane that waits as a tab behind another, so VisiblePanes can hold several
    // panes of one group.
    for (const MainFramePane& pane : MainFramePanes)
        if (IsPaneOpen(pane.Id))
            state.VisiblePanes.push_back(pane.Id);
    return state;
}

bool CMainFrame::RunCommand(UINT nId)
{
    auto found = m_Commands.find(nId);
    if (found == m_Commands.end())
        return false;
    // An id that the command table does not know has no rule and runs whenever it has a handler.
    if (const MainCommand* pCommand = FindMainCommand(nId))
    {
        CommandState state = GetCommandState();
        // GetCommandState leaves HandlerEntered to its callers, because it does not know the id;
        // here the lookup above has already proved it.
        state.HandlerEntered = true;
        if (!EvaluateCommandRule(*pCommand, state).Enabled)
            return false;
    }
    // A copy: the handler may enter commands itself.
    const std::function<void()> handler = found->second;
    try
    {
        handler();
    }
    catch (const std::system_error& error)
    {
        // Only std::system_error is reported here; other exceptions leave the function. The result
        // is still true after a report, since it tells that the handler was started and not that
        // it succeeded.
        ReportCommandFailure(error);
    }
    return true;
}

void CMainFrame::OnMenuCommand(wxCommandEvent& event)
{
    const UINT id = static_cast<UINT>(event.GetId());
    if (!HasCommand(id))
    {
        event.Skip();
        return;
    }
    // The result is dropped: a command whose rule refuses it ends here and is not skipped on to
    // other handlers.
    RunCommand(id);
}

void CMainFrame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const UINT id = static_cast<UINT>(event.GetId());
    const MainCommand* pCommand = FindMainCommand(id);
    if (pCommand == nullptr)
    {
        event.Skip();
        return;
    }
    CommandState state = GetCommandState();
    state.HandlerEntered = HasCommand(id);
    const CommandUiState ui = EvaluateCommandRule(*pCommand, state);
    event.Enable(ui.Enabled && HasCommand(id));
    // Only a rule that checks sets a check: a bar or the ribbon reads from that which
    // of its buttons show one.
    if (event.IsCheckable() && RuleChecks(pCommand->Rule))
        event.Check(ui.Checked);
}

void CMainFrame::EnterMenuCommands()
{
    EnterMarkedEntryCommands();
    EnterBatchCommands();
    EnterPaneCommands();
    // The look comes after the window's own three groups, so a handler it enters for an id already
    // taken replaces the earlier one.
    if (GetMainWindowLook().EnterCommands)
        GetMainWindowLook().EnterCommands(
            this, {[this](UINT nId, std::function<void()> handler) { EnterCommand(nId, std::move(handler)); },
                   {[this](int nPaneId) { return IsPaneOpen(nPaneId); },
                    [this](int nPaneId) { return IsPaneInTabs(nPaneId); },
                    [this](int nPaneId, bool bShow) { SetPaneOpen(nPaneId, bShow); },
                    [this] { SavePaneVisibility(); }}});
    Bind(wxEVT_MENU, &CMainFrame::OnMenuCommand, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateCommand, this);
}
