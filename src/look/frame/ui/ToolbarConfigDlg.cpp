/*
 * Lets the user edit a working copy of the bars through controls built from one table. Most
 * handlers change m_configs first, through the functions of the dialog model, and then refill the
 * controls from it; only the icon size stays in its control until it is asked for. FillEntryList
 * rebuilds the entry list and m_rows together, so a line's index leads to its row and from there
 * to the entry. While the dialog writes into its own edits, m_bUpdating keeps the change handlers
 * from writing the same text back. m_nCurrentBar must be a valid index whenever a bar is shown or
 * edited.
 */
#include "look/frame/ui/ToolbarConfigDlg.h"

#include "look/DefaultToolbarFile.h"
#include "look/ToolbarCommands.h"
#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarConfigDialogTexts.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/DialogUnits.h"
#include "ui/fonts/UiFonts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <optional>

namespace
{
// Decides which control CreateControl makes and, in PlaceControls, whether its natural width and
// height count for the layout.
enum class ControlKind
{
    Label,
    List,
    Button,
    DefaultButton,
    Edit,
    Check,
    Choice,
};

// One control of the template. The same table serves the creation and both passes of the layout,
// so a new control needs a row here and an id in the header.
struct ControlRow
{
    int nId;
    ControlKind kind;
    // Dialog units.
    wxRect rect;
    // Empty for lists, edits and the choice, whose contents are filled in at run time.
    std::optional<ToolbarDialogText> text;
};

using Dlg = CToolbarConfigDlg;
using Text = ToolbarDialogText;

// In creation order, which is the order of the tab key.
const ControlRow Controls[] = {
    {Dlg::BarsLabelId, ControlKind::Label, {8, 8, 120, 10}, Text::BarsLabel},
    {Dlg::BarListId, ControlKind::List, {8, 20, 120, 62}, {}},
    {Dlg::NewBarId, ControlKind::Button, {8, 86, 58, 14}, Text::NewBar},
    {Dlg::DeleteBarId, ControlKind::Button, {70, 86, 58, 14}, Text::DeleteBar},
    {Dlg::NameLabelId, ControlKind::Label, {8, 108, 120, 10}, Text::NameLabel},
    {Dlg::NameEditId, ControlKind::Edit, {8, 119, 120, 13}, {}},
    {Dlg::ShowBarId, ControlKind::Check, {8, 136, 120, 12}, Text::ShowBar},
    {Dlg::DefaultButtonsId, ControlKind::Button, {8, 152, 120, 14}, Text::DefaultButtons},
    {Dlg::IconSizeLabelId, ControlKind::Label, {8, 176, 120, 10}, Text::IconSizeLabel},
    // The height is that of the list it drops; the box itself keeps its own.
    {Dlg::IconSizeId, ControlKind::Choice, {8, 187, 120, 80}, {}},
    {Dlg::AvailableLabelId, ControlKind::Label, {136, 8, 130, 10}, Text::AvailableLabel},
    {Dlg::AvailableListId, ControlKind::List, {136, 20, 130, 200}, {}},
    {Dlg::AddId, ControlKind::Button, {270, 40, 58, 14}, Text::Add},
    {Dlg::RemoveId, ControlKind::Button, {270, 100, 58, 14}, Text::Remove},
    {Dlg::MoveUpId, ControlKind::Button, {270, 130, 58, 14}, Text::MoveUp},
    {Dlg::MoveDownId, ControlKind::Button, {270, 148, 58, 14}, Text::MoveDown},
    {Dlg::AddSeparatorId, ControlKind::Button, {270, 58, 58, 14}, Text::AddSeparator},
    {Dlg::EntriesLabelId, ControlKind::Label, {332, 8, 140, 10}, Text::EntriesLabel},
    {Dlg::EntryListId, ControlKind::List, {332, 20, 140, 174}, {}},
    {Dlg::AddGroupId, ControlKind::Button, {270, 76, 58, 14}, Text::AddGroup},
    {Dlg::GroupTitleLabelId, ControlKind::Label, {332, 196, 140, 10}, Text::GroupTitleLabel},
    {Dlg::GroupTitleId, ControlKind::Edit, {332, 207, 140, 13}, {}},
    {Dlg::SaveFileId, ControlKind::Button, {8, 208, 58, 14}, Text::SaveFile},
    {Dlg::LoadFileId, ControlKind::Button, {70, 208, 58, 14}, Text::LoadFile},
    {Dlg::OkId, ControlKind::DefaultButton, {344, 232, 60, 14}, Text::Ok},
    {Dlg::CancelId, ControlKind::Button, {410, 232, 62, 14}, Text::Cancel},
    {Dlg::HintId, ControlKind::Label, {136, 226, 160, 20}, Text::Hint},
};

// The client area in dialog units. It leaves a margin of 8 units: the Cancel button ends at 410 +
// 62 = 472 of 480 across and at 232 + 14 = 246 of 254 down.
const wxSize TemplateSize(480, 254);

// Makes the control with default position and size, since PlaceControls sets both once the font is
// known. A null result makes CreateTemplateControls fail.
wxWindow* CreateControl(wxWindow* pDialog, const ControlRow& row)
{
    const wxString text = row.text ? wxString(GetToolbarDialogText(*row.text).GetString()) : wxString();
    // Children of the dialog, which destroys them.
    switch (row.kind)
    {
    case ControlKind::Label:
        // Labels keep the rectangle they are given, the hint its two lines.
        return new wxStaticText(pDialog, row.nId, text, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    case ControlKind::List:
        return new wxListBox(pDialog, row.nId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                             wxLB_SINGLE | wxLB_NEEDED_SB);
    case ControlKind::Button:
        return new wxButton(pDialog, row.nId, text);
    case ControlKind::DefaultButton:
    {
        auto* pButton = new wxButton(pDialog, row.nId, text);
        // The Enter key then presses this button.
        pButton->SetDefault();
        return pButton;
    }
    case ControlKind::Edit:
        return new wxTextCtrl(pDialog, row.nId, wxEmptyString);
    case ControlKind::Check:
        return new wxCheckBox(pDialog, row.nId, text);
    case ControlKind::Choice:
        return new wxChoice(pDialog, row.nId);
    }
    return nullptr;
}

// Item data of the lists: a command id or an icon size.
void* ItemData(int value)
{
    // The number itself is stored in the pointer, so there is nothing to free. Going through
    // wxUIntPtr gives it the width of a pointer before the cast.
    return reinterpret_cast<void*>(static_cast<wxUIntPtr>(value));
}

int ItemValue(void* pData)
{
    return static_cast<int>(reinterpret_cast<wxUIntPtr>(pData));
}

// The flag set for a scope; its old value back afterwards, so scopes may nest.
class UpdatingScope
{
public:
    explicit UpdatingScope(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~UpdatingScope() { m_flag = m_old; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& m_flag;
    // True when an outer scope is already open. ShowCurrentBar holds one while FillEntryList calls
    // UpdateGroupTitle, which opens another; the inner one must put back true, not false, or the
    // rest of the outer scope would run unguarded.
    bool m_old;
};
} // namespace

CToolbarConfigDlg::CToolbarConfigDlg(const std::vector<ToolbarConfig>& configs, int nIconSize,
                                     wxWindow* pParent)
    : CKDialogEx(TemplateId, pParent), m_configs(MakeToolbarDialogConfigs(configs)), m_nIconSize(nIconSize)
{
    // The caption comes in OnInitDialog, in the language of the moment.
    SetTemplateFrame(CString(), wxDefaultSize, false);
    BindNotifications();
}

void CToolbarConfigDlg::BindNotifications()
{
    // Command events travel from a control up to its dialog, so binding here by id works before
    // the controls exist.
    Bind(wxEVT_LISTBOX, &CToolbarConfigDlg::OnSelChangeBars, this, BarListId);
    Bind(wxEVT_TEXT, &CToolbarConfigDlg::OnChangeName, this, NameEditId);
    Bind(wxEVT_CHECKBOX, &CToolbarConfigDlg::OnShowBar, this, ShowBarId);
    // A double click on a command does the same as the Add button, and one on an entry the same as
    // Remove.
    Bind(
        wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnAdd(); }, AvailableListId);
    // The title edit belongs to the selected entry and has to follow every change of the
    // selection.
    Bind(
        wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateGroupTitle(); }, EntryListId);
    Bind(
        wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnRemove(); }, EntryListId);
    Bind(wxEVT_TEXT, &CToolbarConfigDlg::OnChangeGroupTitle, this, GroupTitleId);
}

// Creates the children in table order and then looks up those the handlers work with. The pointers
// are null until this has run, so nothing may fill or read a control earlier.
BOOL CToolbarConfigDlg::CreateTemplateControls()
{
    for (const ControlRow& row : Controls)
        if (CreateControl(this, row) == nullptr)
            return FALSE;
    m_pBarList = dynamic_cast<wxListBox*>(FindWindow(BarListId));
    m_pNameEdit = dynamic_cast<wxTextCtrl*>(FindWindow(NameEditId));
    m_pShowBar = dynamic_cast<wxCheckBox*>(FindWindow(ShowBarId));
    m_pIconSize = dynamic_cast<wxChoice*>(FindWindow(IconSizeId));
    m_pAvailableList = dynamic_cast<wxListBox*>(FindWindow(AvailableListId));
    m_pEntryList = dynamic_cast<wxListBox*>(FindWindow(EntryListId));
    m_pGroupTitle = dynamic_cast<wxTextCtrl*>(FindWindow(GroupTitleId));
    return TRUE;
}

// The order matters: the font is set before PlaceControls measures with it, the icon sizes are
// appended before one is selected, and the dialog has its size before it is centred.
BOOL CToolbarConfigDlg::OnInitDialog()
{
    SetTitle(wxString(GetToolbarDialogText(ToolbarDialogText::Caption).GetString()));
    ApplySystemMessageFont(this);
    m_font = GetFont();
    PlaceControls();

    // Each line carries its command id, so OnAdd does not depend on the translated label or on the
    // position in the list.
    for (const ToolbarCommandInfo& command : g_toolbarCommands)
        m_pAvailableList->Append(wxString(GetToolbarCommandLabel(command.commandId).GetString()),
                                 ItemData(static_cast<int>(command.commandId)));
    for (int nSize : g_toolbarIconSizes)
        m_pIconSize->Append(wxString(GetToolbarIconSizeLine(nSize).GetString()), ItemData(nSize));
    SelectIconSize(m_nIconSize);

    m_nCurrentBar = 0;
    FillBarList();
    ShowCurrentBar();
    CentreInWorkArea();
    return CKDialogEx::OnInitDialog();
}

// Works in two passes. The first collects for each control its place and length in units and the
// pixels it would like to have; from these come one conversion for columns and one for rows. The
// second places every control with these conversions, so controls that line up in the table still
// line up on the screen. It runs in OnInitDialog and again at the first showing.
void CToolbarConfigDlg::PlaceControls()
{
    std::vector<DialogUnitNeed> widths;
    std::vector<DialogUnitNeed> heights;
    for (const ControlRow& row : Controls)
    {
        wxWindow* pControl = FindWindow(row.nId);
        pControl->SetFont(m_font);
        // Wrapped before it is measured: as a single line the hint would ask for far more than the
        // 160 units of its row.
        if (row.nId == HintId)
            dynamic_cast<wxStaticText*>(pControl)->Wrap(ConvertDialogToPixels(row.rect.GetSize()).x);
        const wxSize best = pControl->GetBestSize();
        // Lists and edits scroll their contents; the drop-down box is as high as it is
        // drawn, whatever the height of the list it drops.
        if (row.kind != ControlKind::List && row.kind != ControlKind::Edit)
            widths.push_back({row.rect.x, row.rect.width, best.x});
        if (row.kind != ControlKind::List && row.kind != ControlKind::Choice)
            heights.push_back({row.rect.y, row.rect.height, best.y});
    }
    // The template's rectangles were drawn for smaller controls than the toolkit's.
    const CDialogUnitAxis columns = DialogUnitColumns(this, std::move(widths));
    const CDialogUnitAxis rows = DialogUnitRows(this, std::move(heights));
    // The client area uses the same conversions as the controls, so it grows with them.
    SetClientSize(columns.ToPixels(TemplateSize.x), rows.ToPixels(TemplateSize.y));
    for (const ControlRow& row : Controls)
    {
        wxWindow* pControl = FindWindow(row.nId);
        PlaceControlInDialogUnits(pControl, row.rect, columns, rows);
        // The 80 units in the table must not become the height of the box, so only the width is
        // kept from the placing.
        if (row.kind == ControlKind::Choice)
            pControl->SetSize(pControl->GetSize().x, pControl->GetBestSize().y);
    }
}

bool CToolbarConfigDlg::Show(bool show)
{
    const bool changed = CKDialogEx::Show(show);
    // The toolkit gives an edit its full height only once it is shown.
    if (show && !m_bPlacedShown)
    {
        // Later showings skip the layout and leave the dialog where the user has moved it.
        m_bPlacedShown = true;
        PlaceControls();
        CentreInWorkArea();
    }
    return changed;
}

// The client area of a display leaves out the task bar, so the dialog is centred in the space that
// windows can use.
void CToolbarConfigDlg::CentreInWorkArea()
{
    wxWindow* pParent = GetParentWnd();
    const int nDisplay = pParent != nullptr ? wxDisplay::GetFromWindow(pParent) : wxNOT_FOUND;
    // Outside every display, or without a parent, the primary display is the nearest.
    const wxRect work =
        (nDisplay != wxNOT_FOUND ? wxDisplay(static_cast<unsigned>(nDisplay)) : wxDisplay()).GetClientArea();
    const wxSize size = GetSize();
    // The origin of the work area has to be added, as a second display does not start at 0: with
    // work.x 1920, a width of 1920 and a dialog 960 wide, the left edge is 1920 + 480 = 2400.
    Move(work.x + (work.width - size.x) / 2, work.y + (work.height - size.y) / 2);
}

// Handles the dialog's own buttons. OK, Cancel and unknown ids go on to the base class.
BOOL CToolbarConfigDlg::OnCommand(int nId)
{
    switch (nId)
    {
    case NewBarId:
        OnNewBar();
        return TRUE;
    case DeleteBarId:
        OnDeleteBar();
        return TRUE;
    case DefaultButtonsId:
        OnDefaultButtons();
        return TRUE;
    case AddId:
        OnAdd();
        return TRUE;
    case RemoveId:
        OnRemove();
        return TRUE;
    case MoveUpId:
        OnMoveUp();
        return TRUE;
    case MoveDownId:
        OnMoveDown();
        return TRUE;
    case AddSeparatorId:
        OnAddSeparator();
        return TRUE;
    case AddGroupId:
        OnAddGroup();
        return TRUE;
    case SaveFileId:
        OnSaveFile();
        return TRUE;
    case LoadFileId:
        OnLoadFile();
        return TRUE;
    default:
        return CKDialogEx::OnCommand(nId);
    }
}

// The reference points into m_configs and must not be kept across a call that adds, deletes or
// loads bars.
std::vector<ToolbarEntry>& CToolbarConfigDlg::CurrentEntries()
{
    return m_configs[m_nCurrentBar].entries;
}

// Needed after every change of a bar's name, visibility or number, as the lines are made from
// them. Clearing the list drops its selection, which is therefore set again; setting it from code
// sends no wxEVT_LISTBOX, so OnSelChangeBars does not run.
void CToolbarConfigDlg::FillBarList()
{
    m_pBarList->Clear();
    for (int i = 0; i < static_cast<int>(m_configs.size()); ++i)
        m_pBarList->Append(wxString(GetToolbarBarLine(m_configs[i], i).GetString()));
    if (m_nCurrentBar < static_cast<int>(m_pBarList->GetCount()))
        m_pBarList->SetSelection(m_nCurrentBar);
}

void CToolbarConfigDlg::ShowCurrentBar()
{
    // SetValue on a text control sends wxEVT_TEXT just as typing does. Without the flag
    // OnChangeName would store the display name as the bar's own name.
    const UpdatingScope updating(m_bUpdating);
    const ToolbarConfig& bar = m_configs[m_nCurrentBar];
    m_pNameEdit->SetValue(wxString(GetToolbarDisplayName(bar, m_nCurrentBar).GetString()));
    // Bar 0 keeps its name and cannot be deleted, and it alone offers the default buttons.
    // OnChangeName and OnDeleteBar check the same rule again.
    m_pNameEdit->Enable(m_nCurrentBar >= 1);
    FindWindow(DeleteBarId)->Enable(m_nCurrentBar >= 1);
    FindWindow(DefaultButtonsId)->Enable(m_nCurrentBar == 0);
    m_pShowBar->SetValue(bar.visible);
    FillEntryList(-1);
}

// Rebuilds m_rows and the lines from the entries of the current bar. Every change in the number or
// order of entries has to end here, or SelectedRow would return rows of the old state.
void CToolbarConfigDlg::FillEntryList(int nLine)
{
    m_pEntryList->Freeze();
    m_pEntryList->Clear();
    const std::vector<ToolbarEntry>& entries = CurrentEntries();
    m_rows = BuildToolbarRows(entries);
    for (ToolbarRowRef row : m_rows)
        m_pEntryList->Append(wxString(GetToolbarRowLine(entries, row).GetString()));
    if (!m_rows.empty())
        m_pEntryList->SetSelection(std::clamp(nLine, 0, static_cast<int>(m_rows.size()) - 1));
    m_pEntryList->Thaw();
    UpdateGroupTitle();
}

// Refills the list and selects the line of a row that a change has just returned. The row is
// searched for in the new m_rows; if it is not there, the first line stays selected.
void CToolbarConfigDlg::SelectRow(ToolbarRowRef row)
{
    FillEntryList(-1);
    const auto found = std::find(m_rows.begin(), m_rows.end(), row);
    if (found != m_rows.end())
        m_pEntryList->SetSelection(static_cast<int>(found - m_rows.begin()));
    // FillEntryList has set the title for the first line, so it is set once more for the line now
    // selected.
    UpdateGroupTitle();
}

// Shows the title of the group that the selected row belongs to. Without a group the edit is
// emptied and disabled, so no title can be typed that has nowhere to go.
void CToolbarConfigDlg::UpdateGroupTitle()
{
    const UpdatingScope updating(m_bUpdating);
    const ToolbarEntry* pGroup = FindGroupOfRow(CurrentEntries(), SelectedRow());
    m_pGroupTitle->SetValue(pGroup != nullptr ? wxString(pGroup->title.GetString()) : wxString());
    m_pGroupTitle->Enable(pGroup != nullptr);
}

void CToolbarConfigDlg::SelectIconSize(int nSize)
{
    m_pIconSize->SetSelection(0);
    for (unsigned i = 0; i < m_pIconSize->GetCount(); ++i)
        if (ItemValue(m_pIconSize->GetClientData(i)) == nSize)
            m_pIconSize->SetSelection(static_cast<int>(i));
}

int CToolbarConfigDlg::SelectedIconSize() const
{
    const int nLine = m_pIconSize->GetSelection();
    return nLine != wxNOT_FOUND ? ItemValue(m_pIconSize->GetClientData(static_cast<unsigned>(nLine)))
                                : m_nIconSize;
}

ToolbarRowRef CToolbarConfigDlg::SelectedRow() const
{
    const int nLine = m_pEntryList->GetSelection();
    if (nLine == wxNOT_FOUND || nLine >= static_cast<int>(m_rows.size()))
        return ToolbarRowRef{};
    return m_rows[nLine];
}

void CToolbarConfigDlg::OnSelChangeBars(wxCommandEvent&)
{
    const int nBar = m_pBarList->GetSelection();
    if (nBar == wxNOT_FOUND || nBar >= static_cast<int>(m_configs.size()))
        return;
    m_nCurrentBar = nBar;
    ShowCurrentBar();
}

// The model function refuses a bar beyond the limit, and then the message is all that happens.
void CToolbarConfigDlg::OnNewBar()
{
    if (!AppendToolbarBar(m_configs))
    {
        AfxMessageBox(GetToolbarDialogText(ToolbarDialogText::TooManyBars), MB_ICONINFORMATION);
        return;
    }
    // The new bar is the last one: with three bars before, it gets index 4 - 1 = 3. As its index
    // is above 0 its name can be edited, and with the text selected the user can type over it at
    // once.
    m_nCurrentBar = static_cast<int>(m_configs.size()) - 1;
    FillBarList();
    ShowCurrentBar();
    m_pNameEdit->SetFocus();
    m_pNameEdit->SelectAll();
}

void CToolbarConfigDlg::OnDeleteBar()
{
    if (m_nCurrentBar < 1)
        return;
    // The model function also returns the bar to edit next, because the old index may now lie past
    // the end.
    m_nCurrentBar = DeleteToolbarBar(m_configs, m_nCurrentBar);
    FillBarList();
    ShowCurrentBar();
}

// Runs at every keystroke. The stored name is trimmed but the edit is left as typed: "Tools " is
// stored as "Tools" while the blank stays in the edit, so the user can go on to "Tools 2". Calling
// ShowCurrentBar here would rewrite the edit during typing.
void CToolbarConfigDlg::OnChangeName(wxCommandEvent&)
{
    if (m_bUpdating || m_nCurrentBar == 0)
        return;
    CString name(m_pNameEdit->GetValue().wc_str());
    name.Trim();
    m_configs[m_nCurrentBar].name = name;
    FillBarList();
}

void CToolbarConfigDlg::OnShowBar(wxCommandEvent&)
{
    // No check of m_bUpdating is needed: setting a wxCheckBox from code sends no event.
    m_configs[m_nCurrentBar].visible = m_pShowBar->GetValue();
    FillBarList();
}

// A default tool bar file, if it loads, replaces all the bars and the icon size. Otherwise only
// the buttons of bar 0 go back to the built-in ones, and the other bars and the icon size stay.
void CToolbarConfigDlg::OnDefaultButtons()
{
    int nSize = SelectedIconSize();
    if (LoadDefaultToolbarFile(m_configs, nSize))
    {
        SelectIconSize(nSize);
        m_nCurrentBar = 0;
        FillBarList();
        ShowCurrentBar();
        return;
    }
    m_configs[0].entries = MakeDefaultToolbarConfig().entries;
    // Refills the right list, as the button is enabled only while bar 0 is the current one.
    FillEntryList(0);
}

void CToolbarConfigDlg::OnAdd()
{
    const int nLine = m_pAvailableList->GetSelection();
    if (nLine == wxNOT_FOUND)
        return;
    AddCommand(static_cast<UINT>(ItemValue(m_pAvailableList->GetClientData(static_cast<unsigned>(nLine)))));
}

void CToolbarConfigDlg::OnAddSeparator()
{
    // Command id 0 stands for a separator.
    AddCommand(0);
}

void CToolbarConfigDlg::AddCommand(UINT commandId)
{
    // The selected row is read before the insertion and SelectRow refills the list after it, so
    // the new entry ends up selected and the next one is inserted relative to it.
    SelectRow(InsertToolbarCommand(CurrentEntries(), SelectedRow(), commandId));
}

void CToolbarConfigDlg::OnAddGroup()
{
    SelectRow(InsertToolbarGroup(CurrentEntries(), SelectedRow(),
                                 GetToolbarDialogText(ToolbarDialogText::NewGroupTitle)));
    // SelectRow has already put the new group's title into the edit, so it can be typed over at
    // once.
    m_pGroupTitle->SetFocus();
    m_pGroupTitle->SelectAll();
}

void CToolbarConfigDlg::OnRemove()
{
    const int nLine = m_pEntryList->GetSelection();
    const ToolbarRowRef row = SelectedRow();
    if (nLine == wxNOT_FOUND || row.entry < 0)
        return;
    RemoveToolbarRow(CurrentEntries(), row);
    // The same line number now holds the entry that followed, so pressing Remove repeatedly works
    // down the list.
    FillEntryList(nLine);
}

void CToolbarConfigDlg::OnMoveUp()
{
    MoveSelectedRow(-1);
}

void CToolbarConfigDlg::OnMoveDown()
{
    MoveSelectedRow(+1);
}

void CToolbarConfigDlg::MoveSelectedRow(int direction)
{
    if (m_pEntryList->GetSelection() == wxNOT_FOUND)
        return;
    // The selection goes with the moved row, so repeated presses move the same entry on.
    SelectRow(MoveToolbarRow(CurrentEntries(), SelectedRow(), direction));
}

void CToolbarConfigDlg::OnChangeGroupTitle(wxCommandEvent&)
{
    if (m_bUpdating)
        return;
    ToolbarEntry* pGroup = FindGroupOfRow(CurrentEntries(), SelectedRow());
    if (pGroup == nullptr)
        return;
    pGroup->title = CString(m_pGroupTitle->GetValue().wc_str());
    const int nLine = m_pEntryList->GetSelection();
    // Only this line is rewritten. A new title changes no row, and FillEntryList would also set
    // the edit again while the user is typing in it.
    m_pEntryList->SetString(static_cast<unsigned>(nLine),
                            wxString(GetToolbarRowLine(CurrentEntries(), m_rows[nLine]).GetString()));
    // The next keystroke finds its group through the selection, which therefore has to stay on
    // this line.
    m_pEntryList->SetSelection(nLine);
}

void CToolbarConfigDlg::OnOK()
{
    // The handlers have already put their changes into m_configs; the icon size is still only in
    // its control and is taken before the dialog ends.
    m_nIconSize = SelectedIconSize();
    CKDialogEx::OnOK();
}
