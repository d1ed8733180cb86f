/*
 * Turns the template selected in the list and the marked record into a prompt, and manages the
 * template files behind the rows. Buttons, context menu and double click lead to the same list
 * methods, so each command behaves alike from wherever it is given. The folder setting is read
 * anew for each action, so a changed setting counts from the next one on. A save or a deletion
 * refills the list through the pane, which skips this while it is hidden. OnPromptResult takes the
 * outcome of a run and ends the running state that keeps the run button disabled.
 */
#include "ai/ui/Scripte.h"

#include "ai/KiPromptRun.h"
#include "ai/KiPromptTemplates.h"
#include "ai/ui/NewKiPromptDialog.h"
#include "ai/ui/OllamaResultFrame.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/desktop/Clipboard.h"
#include "foundation/system/files/Filename.h"
#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "platform/FileSystemCalls.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/wx/WxMenu.h"
#include "shell/MainWindowReports.h"
#include "shell/MarkedRecord.h"
#include "ui/fonts/UiFonts.h"

#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
const wxColour PaneBackground(240, 240, 240);
const wxColour RowColour(255, 255, 128);

CString FolderSetting()
{
    return g_Options.GetPythonScriptVerzeichnis();
}

// Without the blanks around it, a setting of blanks alone counts as unset when a template is
// created, edited or deleted.
CString TrimmedFolderSetting()
{
    CString folder = FolderSetting();
    folder.Trim();
    return folder;
}

wxString Text(UINT nId)
{
    return wxString(LoadResString(nId).GetString());
}

// The list's own pane anew (the installed one when the list has none).
void RefreshOwnPane(CScripteinfoListCtrl* pList)
{
    if (auto* pPane = dynamic_cast<CScripte*>(pList->GetParent()))
        pPane->RefreshKiPromptTemplateList();
    else
        RefreshKiPromptTemplateList();
}

// After a save: the list anew with the saved template selected.
void ShowSavedTemplate(CScripteinfoListCtrl* pList, const CString& name)
{
    // The refill comes first because it removes all rows and the selection with them; a row
    // selected earlier would be lost.
    RefreshOwnPane(pList);
    pList->SelectTemplateByName(name);
}
} // namespace

bool CScripteinfoListCtrl::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxListCtrl::Create(pParent, nId, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN | wxTAB_TRAVERSAL))
        return false;
    // The width is only a start value; RecalcLayout later fits the column to the list.
    InsertColumn(0, Text(11098), wxLIST_FORMAT_LEFT, NameColumnWidth);
    // A double click anywhere in the list, on a row or not.
    // The rows are drawn by a child window of the list, which gets the clicks.
    Bind(wxEVT_LEFT_DCLICK, &CScripteinfoListCtrl::OnDoubleClick, this);
    for (wxWindow* pChild : GetChildren())
        pChild->Bind(wxEVT_LEFT_DCLICK, &CScripteinfoListCtrl::OnDoubleClick, this);
    Bind(wxEVT_CONTEXT_MENU, &CScripteinfoListCtrl::OnContextMenu, this);
    Bind(wxEVT_MENU, &CScripteinfoListCtrl::OnMenu, this);
    return true;
}

CString CScripteinfoListCtrl::GetSelectedTemplateName() const
{
    // Starting at -1 includes row 0 in the search; the result is -1 when no row is selected.
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? CString() : CString(GetItemText(row).wc_str());
}

void CScripteinfoListCtrl::SelectTemplateByName(const CString& name)
{
    if (name.IsEmpty())
        return;
    for (long row = 0; row < GetItemCount(); ++row)
    {
        if (CString(GetItemText(row).wc_str()).CompareNoCase(name) != 0)
            continue;
        // The state and its mask name the same two bits, so both are set and other states of the
        // row stay as they are.
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        EnsureVisible(row);
        return;
    }
}

void CScripteinfoListCtrl::FillFromFolder()
{
    // This also drops the selection, so GetSelectedTemplateName returns an empty text until a row
    // is selected again.
    DeleteAllItems();
    const std::vector<CString> names = ListKiPromptTemplates(FolderSetting());
    for (const CString& name : names)
    {
        const long row = InsertItem(GetItemCount(), wxString(name.GetString()));
        SetItemBackgroundColour(row, RowColour);
    }
}

bool CScripteinfoListCtrl::BuildPromptFromTemplate(CString& prompt, CString& name, CString& designation) const
{
    // The leading colons pick the free function; without them the call would find this method,
    // which takes three parameters. On false the callers simply stop, without a message of their
    // own.
    return ::BuildPromptFromTemplate(GetMarkedRecord(), FolderSetting(), GetSelectedTemplateName(), prompt, name,
                                     designation);
}

void CScripteinfoListCtrl::CopyPromptToClipboard()
{
    CString prompt, name, designation;
    if (!BuildPromptFromTemplate(prompt, name, designation))
        return;
    if (!CopyTextToClipboard(prompt))
    {
        AfxMessageBox(L"Der Prompt konnte nicht in die Zwischenablage kopiert werden.", MB_OK | MB_ICONERROR);
        return;
    }
    CString text;
    text.Format(L"Der KI-Prompt für die Vorlage '%s' wurde in die Zwischenablage kopiert.\n\nWechseln Sie nun in "
                L"einen KI-Chat, fügen Sie den Inhalt der Zwischenablage dort ein (Strg+V) und aktivieren Sie die KI.",
                static_cast<const wchar_t*>(name));
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

void CScripteinfoListCtrl::RunPromptWithOllama()
{
    CString prompt, name, designation;
    if (BuildPromptFromTemplate(prompt, name, designation))
        StartKiPromptRun(prompt, name, designation);
}

void CScripteinfoListCtrl::EditTemplate()
{
    const CString name = GetSelectedTemplateName();
    const CString folder = TrimmedFolderSetting();
    if (name.IsEmpty() || folder.IsEmpty())
        return;
    // The file is looked up now and not when the list was filled, as it may have gone in the
    // meantime.
    const CString path = FindKiPromptTemplateFile(folder, name);
    if (path.IsEmpty())
    {
        AfxMessageBox(L"Die Vorlagendatei wurde nicht gefunden.", MB_OK | MB_ICONERROR);
        return;
    }
    CString text;
    CFilename(path).ReadText(text, 0);
    CNewKiPromptDialog dialog(folder, name, text);
    // The name comes from the dialog and not from the old selection, so a template saved under
    // another name is the one selected afterwards.
    if (dialog.DoModal() == 1)
        ShowSavedTemplate(this, dialog.GetSavedName());
}

void CScripteinfoListCtrl::DeleteTemplate()
{
    const CString name = GetSelectedTemplateName();
    if (name.IsEmpty())
        return;
    CString question;
    question.Format(L"Möchten Sie die KI-Prompt-Vorlage '%s' wirklich löschen?", static_cast<const wchar_t*>(name));
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const CString folder = TrimmedFolderSetting();
    if (folder.IsEmpty())
        return;
    const CString path = FindKiPromptTemplateFile(folder, name);
    // The deletion is tried only with a path that was found, and a result other than 0 counts as
    // failure. In both cases the rows stay as they are.
    if (path.IsEmpty() || DeleteFileEntry(path) != 0)
    {
        AfxMessageBox(L"Die Vorlage konnte nicht gelöscht werden.", MB_OK | MB_ICONERROR);
        return;
    }
    RefreshOwnPane(this);
}

void CScripteinfoListCtrl::OnDoubleClick(wxMouseEvent& event)
{
    // Skip leaves the click to the list's own handling as well. The copying waits until the
    // current event is done, because it opens message boxes, which would otherwise run their own
    // event loop inside the mouse handler.
    event.Skip();
    CallAfter([this] { CopyPromptToClipboard(); });
}

void CScripteinfoListCtrl::OnContextMenu(wxContextMenuEvent& event)
{
    // The menu is loaded for each call, so the enabled states set below start afresh every time.
    CMenu menu;
    if (!menu.LoadMenu(CScripte::ContextMenuId))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == nullptr)
        return;
    // The selected template alone decides about all four commands; the marked record is looked at
    // when a prompt is built.
    const UINT state = GetSelectedTemplateName().IsEmpty() ? MF_GRAYED : MF_ENABLED;
    for (int nId : {CScripte::MenuCopyId, CScripte::MenuRunId, CScripte::MenuEditId, CScripte::MenuDeleteId})
        pPopup->EnableMenuItem(static_cast<UINT>(nId), MF_BYCOMMAND | state);
    std::unique_ptr<wxMenu> pShown = MakeWxMenu(*pPopup);
    wxPoint point = event.GetPosition();
    // The event gives screen coordinates, or wxDefaultPosition when the menu was called by
    // keyboard; then the mouse position is used. PopupMenu wants coordinates of this window, hence
    // the conversion in both cases.
    point = point == wxDefaultPosition ? ScreenToClient(wxGetMousePosition()) : ScreenToClient(point);
    PopupMenu(pShown.get(), point);
}

void CScripteinfoListCtrl::OnMenu(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case CScripte::MenuCopyId:
        CopyPromptToClipboard();
        break;
    case CScripte::MenuRunId:
        RunPromptWithOllama();
        break;
    case CScripte::MenuEditId:
        EditTemplate();
        break;
    case CScripte::MenuDeleteId:
        DeleteTemplate();
        break;
    default:
        // Ids that are not from this menu go on to the next handler instead of ending here.
        event.Skip();
    }
}

// The controls are child windows, which wxWidgets destroys with the pane, so the raw pointers need
// no delete here.
CScripte::~CScripte() = default;

bool CScripte::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxPanel::Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundColour(PaneBackground);
    // Position and size are placeholders here and for the buttons below; RecalcLayout at the end
    // of this method sets the real ones.
    m_pLabel = new wxStaticText(this, LabelId, Text(11143), wxPoint(0, 0), wxSize(10, 10));
    SetWindowUiFont(this, m_pLabel, false);
    m_pList = new CScripteinfoListCtrl; // a child of the pane once made
    if (!m_pList->Create(this, ListId))
    {
        // A list that was not made has no parent to destroy it, so it is freed by hand.
        delete m_pList;
        m_pList = nullptr;
        return false;
    }
    SetWindowUiFont(this, m_pList, false);
    struct
    {
        // A reference to the member pointer, so that the loop below fills m_pCopy, m_pRun and
        // m_pNew through the table.
        wxButton*& pButton;
        int nId;
        UINT nText;
        UINT nTip;
    } const buttons[] = {{m_pCopy, CopyId, 11144, 11145}, {m_pRun, RunId, 11146, 11147}, {m_pNew, NewId, 11150, 11151}};
    for (const auto& b : buttons)
    {
        b.pButton = new wxButton(this, b.nId, Text(b.nText), wxPoint(0, 0), wxSize(10, 10));
        SetWindowUiFont(this, b.pButton, false);
        b.pButton->SetToolTip(Text(b.nTip));
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pList->CopyPromptToClipboard(); }, CopyId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_pList->RunPromptWithOllama(); }, RunId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { NewTemplate(); }, NewId);
    // wxWidgets sends these update events by itself in idle time, so the buttons follow the
    // selection and the marked record without being told of a change.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasDocumentAndTemplate()); }, CopyId);
    // In addition to a document and a template, a run needs the previous one to have ended.
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) { event.Enable(!IsKiPromptRunning() && HasDocumentAndTemplate()); }, RunId);
    Bind(wxEVT_SIZE, &CScripte::OnSize, this);
    RecalcLayout();
    return true;
}

wxButton* CScripte::GetButton(int nId) const
{
    switch (nId)
    {
    case CopyId:
        return m_pCopy;
    case RunId:
        return m_pRun;
    case NewId:
        return m_pNew;
    default:
        return nullptr;
    }
}

bool CScripte::IsShown()
{
    // The docking manager's answer goes before the window's own; the latter counts only when there
    // is no manager or it does not know this pane.
    if (wxAuiManager* pManager = wxAuiManager::GetManager(this))
    {
        const wxAuiPaneInfo& info = pManager->GetPane(this);
        if (info.IsOk())
            return info.IsShown();
    }
    return wxPanel::IsShown();
}

void CScripte::RefreshKiPromptTemplateList()
{
    if (IsShown())
        m_pList->FillFromFolder();
}

void CScripte::OnPromptResult(std::unique_ptr<CKiPromptRunResult> pResult)
{
    // Done before any return and before the error box, so that the run button can be used again
    // after a missing result and a failed run too.
    ClearKiPromptRunning();
    if (!pResult)
        return;
    if (!pResult->Succeeded)
    {
        AfxMessageBox(pResult->ErrorText, MB_OK | MB_ICONERROR);
        return;
    }
    CString caption;
    caption.Format(L"Ollama Analyse-Ergebnis (%s - %s)", static_cast<const wchar_t*>(pResult->TemplateName),
                   static_cast<const wchar_t*>(pResult->Model));
    ShowOllamaResult(caption, pResult->Answer);
}

bool CScripte::HasDocumentAndTemplate() const
{
    // The cast gives null both for no marked record and for a record of another type, so one test
    // covers both.
    return dynamic_cast<CDokumentendatei*>(GetMarkedRecord()) != nullptr && !m_pList->GetSelectedTemplateName().IsEmpty();
}

void CScripte::NewTemplate()
{
    const CString folder = TrimmedFolderSetting();
    if (folder.IsEmpty())
    {
        AfxMessageBox(L"Bitte konfigurieren Sie zuerst das Script-Verzeichnis in den Optionen.",
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CNewKiPromptDialog dialog(folder);
    if (dialog.DoModal() == 1)
        ShowSavedTemplate(m_pList, dialog.GetSavedName());
}

void CScripte::UpdateLanguageTexts()
{
    m_pLabel->SetLabel(Text(11143));
    m_pCopy->SetLabel(Text(11144));
    m_pRun->SetLabel(Text(11146));
    m_pNew->SetLabel(Text(11150));
    if (m_pList->GetColumnCount() > 0)
    {
        wxListItem column;
        // The mask limits the change to the heading text, so the column keeps its width and
        // alignment.
        column.SetMask(wxLIST_MASK_TEXT);
        column.SetText(Text(11098));
        m_pList->SetColumn(0, column);
    }
    // Texts of another language have other widths, which can change the line breaks of the label
    // and the button rows.
    RecalcLayout();
}

void CScripte::RecalcLayout()
{
    // The button made last stands for all controls: size events that arrive before Create has
    // finished find it null and stop here.
    if (m_pNew == nullptr)
        return;
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    // A margin of 6 on each side.
    const int inner = client.x - 12;
    // The label breaks into lines where the pane is narrower than its text.
    m_pLabel->SetLabel(Text(11143));
    // Wrap writes line breaks into the label itself. That is why the unbroken text is set first;
    // otherwise a pane made wider would keep the breaks of the narrow one.
    if (m_pLabel->GetBestSize().x > inner)
        m_pLabel->Wrap(inner);
    const int labelHeight = std::max(18, m_pLabel->GetBestSize().y);
    m_pLabel->SetSize(6, 6, std::max(inner, 80), labelHeight);
    // The button row: 1004 100..150, 1005 120..175, 1007 60..90 wide, 8 apart; each as
    // wide as its text needs within its range, the room left shared out alike. Where the
    // three do not fit, 1004 stands above the other two.
    const int minimum[] = {100, 120, 60};
    const int maximum[] = {150, 175, 90};
    wxButton* const buttons[] = {m_pCopy, m_pRun, m_pNew};
    int widths[3];
    int height = 24;
    // The two gaps of 8 between three buttons.
    int used = 16;
    for (int i = 0; i < 3; ++i)
    {
        const wxSize best = buttons[i]->GetBestSize();
        widths[i] = std::clamp(best.x, minimum[i], maximum[i]);
        height = std::max(height, best.y);
        used += widths[i];
    }
    // With best widths 110, 130 and 70, used is 326. A client width of 400 leaves an inner width
    // of 388, so all stand in one row, and each gets 62 / 3 = 20 more: 130, 150 and 90. At a
    // client width of 300 the inner width is 288, so there are two rows and nothing to share.
    const bool bOneRow = used <= inner;
    const int share = bOneRow ? (inner - used) / 3 : 0;
    // Laid out from the bottom: with a client height of 300 and buttons 24 high, the lower row
    // starts at 268 and the upper one, if needed, at 236.
    const int rowY = client.y - 6 - 2 - height;
    const int firstRowY = bOneRow ? rowY : rowY - 8 - height;
    int x = 6;
    for (int i = 0; i < 3; ++i)
    {
        // The second button opens the lower row, so x goes back to the left margin.
        if (!bOneRow && i == 1)
            x = 6;
        // What a button cannot take because of its maximum stays free at the right end of the row.
        widths[i] = std::min(widths[i] + share, maximum[i]);
        buttons[i]->SetSize(x, i == 0 ? firstRowY : rowY, widths[i], height);
        x += widths[i] + 8;
    }
    const int listTop = 6 + labelHeight + 6;
    // The list takes what is left between label and buttons. In a low pane the least height wins,
    // and the list may then reach into the button row; the check at the end hides it in that case.
    m_pList->SetSize(6, listTop, std::max(inner, 80), std::max(firstRowY - 2 - 6 - listTop, PromptListLeastHeight));
    // The client width leaves out border and vertical scroll bar, so a column of this width needs
    // no horizontal scrolling.
    const int listWidth = m_pList->GetClientSize().x;
    if (listWidth > 20)
        m_pList->SetColumnWidth(0, listWidth);
    // In an area too small for them, controls that would be cut or overlap are left out.
    const wxRect area(wxPoint(0, 0), client);
    // The second condition catches a label whose text stays wider than the room even after
    // wrapping, such as one long word.
    m_pLabel->Show(area.Contains(m_pLabel->GetRect()) && m_pLabel->GetSize().x >= m_pLabel->GetBestSize().x);
    m_pList->Show(area.Contains(m_pList->GetRect()) && m_pList->GetRect().GetBottom() < firstRowY);
    for (wxButton* pButton : buttons)
        pButton->Show(area.Contains(pButton->GetRect()));
}

void CScripte::OnSize(wxSizeEvent& event)
{
    // Lets the event reach the base class handling too.
    event.Skip();
    RecalcLayout();
    Refresh();
}

void RefreshKiPromptTemplateList()
{
    if (IPromptTemplatesPane* pPane = GetShellPanes().GetPromptTemplates())
        pPane->RefreshKiPromptTemplateList();
}
