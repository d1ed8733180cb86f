/*
 * Lets the user choose a pane layout, change its check boxes, and apply, save or delete it. Row i
 * of the layout list is m_entries[i], suggestions first and saved layouts after them, so
 * RebuildEntries has to be followed by FillLayoutList. Row i of the pane list is m_descriptors[i]
 * in the same way. Saving and deleting load the saved layouts anew, change that copy, write it
 * back and rebuild the entries. The check boxes alone change nothing on the main window.
 */
#include "look/frame/ui/PaneConfigDlg.h"

#include "look/LanguageText.h"
#include "look/frame/ui/PaneDialogLayout.h"
#include "platform/MessageBox.h"
#include "ui/fonts/UiFonts.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
constexpr int LayoutsLabelId = 2008;
constexpr int PanesLabelId = 2009;
constexpr int NameLabelId = 2010;
constexpr UINT TemplateId = 0;

// Left, top, width and height in dialog units, within the 360 by 240 client area set in
// OnInitDialog. The close button ends at 268 + 84 = 352 and 216 + 14 = 230, which leaves 8 units
// at the right and 10 below.
const DialogPlacement Placements[] = {
    {LayoutsLabelId, 8, 8, 160, 10},
    {PanesLabelId, 178, 8, 174, 10},
    {NameLabelId, 8, 176, 80, 10},
    {CPaneConfigDlg::LayoutListId, 8, 20, 160, 150},
    {CPaneConfigDlg::PaneListId, 178, 20, 174, 150},
    {CPaneConfigDlg::NameEditId, 92, 174, 170, 14},
    {CPaneConfigDlg::CaptureId, 8, 196, 88, 14},
    {CPaneConfigDlg::SaveId, 268, 174, 84, 14},
    {CPaneConfigDlg::DeleteId, 100, 196, 68, 14},
    {CPaneConfigDlg::ApplyId, 178, 196, 84, 14},
    {CPaneConfigDlg::CloseId, 268, 216, 84, 14},
};
} // namespace

CPaneConfigDlg::CPaneConfigDlg(wxWindow* pMainFrame, int nStartMode, wxWindow* pParent)
    : CPlainDialog(TemplateId, pParent), m_pMainFrame(pMainFrame), m_nStartMode(nStartMode)
{
    SetTemplateFrame(PickLanguageText(L"Fensteranordnungen verwalten", L"Manage window layouts",
                                      L"Gérer les dispositions"),
                     wxDefaultSize, false);
}

BOOL CPaneConfigDlg::CreateTemplateControls()
{
    // Children of the dialog, in the tab order.
    new wxStaticText(this, LayoutsLabelId, PickLanguageWxText(L"Gespeicherte Anordnungen", L"Saved layouts", L"Dispositions"));
    new wxStaticText(this, PanesLabelId, PickLanguageWxText(L"Sichtbare Fenster", L"Visible windows", L"Volets visibles"));
    new wxStaticText(this, NameLabelId, PickLanguageWxText(L"Name der Anordnung", L"Layout name", L"Nom"));
    m_pLayouts = new wxListBox(this, LayoutListId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxLB_SINGLE | wxLB_ALWAYS_SB | wxBORDER_SUNKEN);
    m_pPanes = new wxListCtrl(this, PaneListId, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pPanes->EnableCheckBoxes();
    // A report view needs a column to show its rows in; as the header is hidden, the title stays
    // empty.
    m_pPanes->AppendColumn(wxEmptyString, wxLIST_FORMAT_LEFT, 220);
    m_pName = new wxTextCtrl(this, NameEditId, wxEmptyString);
    new wxButton(this, CaptureId, PickLanguageWxText(L"Aktuelle übernehmen", L"Capture current", L"Capturer actuelle"));
    new wxButton(this, SaveId, PickLanguageWxText(L"Speichern", L"Save", L"Enregistrer"));
    new wxButton(this, DeleteId, PickLanguageWxText(L"Löschen", L"Delete", L"Supprimer"));
    new wxButton(this, ApplyId, PickLanguageWxText(L"Anwenden", L"Apply", L"Appliquer"));
    new wxButton(this, CloseId, PickLanguageWxText(L"Schließen", L"Close", L"Fermer"));
    m_pLayouts->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelChangeLayouts(); });
    // Only typing arrives here. ChangeValue sends no text event, so the methods that use it update
    // the buttons themselves or through FillLayoutList.
    m_pName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateButtons(); });
    return TRUE;
}

BOOL CPaneConfigDlg::OnInitDialog()
{
    m_descriptors = GetPaneDescriptors(m_pMainFrame);
    // The font comes before the size and the placing, because dialog units are measured by the
    // dialog's font.
    SetFont(GetScaledUiFont(false));
    SetClientSize(ConvertDialogToPixels(wxSize(360, 240)));
    PlaceDialogControls(this, Placements);
    // One row for each descriptor, in the same order; CheckPanes and GetCheckedPaneIds use the
    // index for both.
    for (const PaneDescriptor& descriptor : m_descriptors)
        m_pPanes->InsertItem(m_pPanes->GetItemCount(), wxString(descriptor.Title.GetString()));

    RebuildEntries();
    FillLayoutList(CString());
    if (m_nStartMode == 1)
    {
        // No layout is selected in this mode, so Apply and Delete stay disabled and the boxes show
        // the panes open now.
        OnCaptureCurrent();
        m_pName->SetFocus();
    }
    else
    {
        m_pLayouts->SetSelection(0);
        // SetSelection sends no event, so the handler that fills the boxes and the name is called
        // by hand.
        OnSelChangeLayouts();
    }
    if (m_pMainFrame != nullptr)
    {
        const wxRect over = m_pMainFrame->GetScreenRect();
        // Centred over the main window: with its left edge at 100, its width 1000 and a dialog 400
        // wide, the dialog starts at 100 + 600 / 2 = 400.
        Move(over.x + (over.width - GetSize().x) / 2, over.y + (over.height - GetSize().y) / 2);
    }
    CPlainDialog::OnInitDialog();
    // By the convention of OnInitDialog, FALSE says that the focus has been set already, here to
    // the name field.
    return m_nStartMode == 1 ? FALSE : TRUE;
}

BOOL CPaneConfigDlg::OnCommand(int nId)
{
    switch (nId)
    {
    case CaptureId:
        OnCaptureCurrent();
        return TRUE;
    case SaveId:
        OnSave();
        return TRUE;
    case DeleteId:
        OnDelete();
        return TRUE;
    case ApplyId:
        OnApply();
        return TRUE;
    default:
        return CPlainDialog::OnCommand(nId);
    }
}

void CPaneConfigDlg::RebuildEntries()
{
    m_entries.clear();
    // The suggestions have to come first: OnDelete tells them from saved layouts by their position
    // alone.
    for (int n = 0; n < SuggestedPaneLayoutCount; ++n)
        m_entries.push_back({GetSuggestedPaneLayoutName(n), GetSuggestedPaneLayout(n), true});
    for (const SavedPaneLayout& layout : LoadSavedPaneLayouts())
        m_entries.push_back({layout.Name, layout.PaneIds, false});
}

void CPaneConfigDlg::FillLayoutList(const CString& name)
{
    m_pLayouts->Clear();
    const CString suggestion = PickLanguageText(L"  (Vorschlag)", L"  (suggestion)", L"  (modèle)");
    int selected = wxNOT_FOUND;
    for (size_t i = 0; i < m_entries.size(); ++i)
    {
        const PaneLayoutEntry& entry = m_entries[i];
        // The suffix is for display only; the entry keeps its plain name.
        m_pLayouts->Append(wxString((entry.Suggested ? entry.Name + suggestion : entry.Name).GetString()));
        // A suggestion is passed over even if its name matches, as a saved layout may bear the
        // same one.
        if (!entry.Suggested && !name.IsEmpty() && entry.Name.CompareNoCase(name) == 0)
            selected = static_cast<int>(i);
    }
    if (selected != wxNOT_FOUND)
        m_pLayouts->SetSelection(selected);
    UpdateButtons();
}

void CPaneConfigDlg::UpdateButtons()
{
    const int selected = m_pLayouts->GetSelection();
    // A suggestion can be applied but not deleted, and with no selection neither is possible.
    // Saving depends on the name alone, which must hold more than blanks.
    const bool bSaved = selected != wxNOT_FOUND && !m_entries[static_cast<size_t>(selected)].Suggested;
    FindWindow(DeleteId)->Enable(bSaved);
    FindWindow(ApplyId)->Enable(selected != wxNOT_FOUND);
    FindWindow(SaveId)->Enable(!m_pName->GetValue().Strip(wxString::both).empty());
}

void CPaneConfigDlg::CheckPanes(const std::vector<int>& paneIds)
{
    // Sets every row, so boxes of the layout chosen before are cleared. With panes 1, 3 and 5 in
    // the list, the ids 3 and 7 check only the second row; 7 has no row and is passed over.
    for (size_t i = 0; i < m_descriptors.size(); ++i)
        m_pPanes->CheckItem(static_cast<long>(i), std::find(paneIds.begin(), paneIds.end(),
                                                            m_descriptors[i].PaneId) != paneIds.end());
}

std::vector<int> CPaneConfigDlg::GetCheckedPaneIds() const
{
    // The ids come in descriptor order, and only for panes that have a row: an id that CheckPanes
    // passed over is not among them.
    std::vector<int> ids;
    for (size_t i = 0; i < m_descriptors.size(); ++i)
        if (m_pPanes->IsItemChecked(static_cast<long>(i)))
            ids.push_back(m_descriptors[i].PaneId);
    return ids;
}

void CPaneConfigDlg::OnSelChangeLayouts()
{
    const int selected = m_pLayouts->GetSelection();
    if (selected != wxNOT_FOUND)
    {
        const PaneLayoutEntry& entry = m_entries[static_cast<size_t>(selected)];
        CheckPanes(entry.PaneIds);
        // A suggestion leaves the name empty, which keeps Save disabled until the user types a
        // name for the new layout.
        m_pName->ChangeValue(entry.Suggested ? wxString() : wxString(entry.Name.GetString()));
    }
    UpdateButtons();
}

void CPaneConfigDlg::OnApply()
{
    const int selected = m_pLayouts->GetSelection();
    // The ids are those stored in the entry. Boxes changed since it was selected take effect here
    // only once they are saved, after which OnSave selects the saved entry.
    if (selected != wxNOT_FOUND)
        ShowPanesById(m_pMainFrame, m_entries[static_cast<size_t>(selected)].PaneIds);
}

void CPaneConfigDlg::OnSave()
{
    CString name(m_pName->GetValue().wc_str());
    name.Trim();
    if (name.IsEmpty())
        return;
    std::vector<SavedPaneLayout> layouts = LoadSavedPaneLayouts();
    if (StorePaneLayout(layouts, name, GetCheckedPaneIds()) == PaneLayoutSaveResult::Full)
    {
        // A twenty-first name would be lost without a word.
        AfxMessageBox(PickLanguageText(L"Es können höchstens 20 Anordnungen gespeichert werden.",
                                       L"At most 20 layouts can be saved.", L"Maximum 20 dispositions."),
                      MB_OK | MB_ICONINFORMATION);
        // The changed copy is dropped unwritten and m_entries is still valid, so the list is only
        // refilled, with nothing selected. The typed name and the boxes stay.
        FillLayoutList(CString());
        return;
    }
    SaveSavedPaneLayouts(layouts);
    // The entries come first, as FillLayoutList reads them. It then selects the saved name without
    // an event, so the boxes and the name field keep what was just saved.
    RebuildEntries();
    FillLayoutList(name);
}

void CPaneConfigDlg::OnCaptureCurrent()
{
    // Fills the boxes only; the selection and the name stay, and nothing is stored before OnSave.
    for (size_t i = 0; i < m_descriptors.size(); ++i)
        m_pPanes->CheckItem(static_cast<long>(i), IsPaneShown(m_pMainFrame, m_descriptors[i].PaneId));
    UpdateButtons();
}

void CPaneConfigDlg::OnDelete()
{
    const int selected = m_pLayouts->GetSelection();
    // This covers no selection too, as wxNOT_FOUND is -1. With five suggestions, row 4 is the last
    // one and row 5 the first saved layout.
    if (selected < SuggestedPaneLayoutCount)
        return;
    std::vector<SavedPaneLayout> layouts = LoadSavedPaneLayouts();
    // The name is read from the entry before RebuildEntries replaces the entries.
    RemovePaneLayout(layouts, m_entries[static_cast<size_t>(selected)].Name);
    SaveSavedPaneLayouts(layouts);
    // Emptied before FillLayoutList, whose UpdateButtons then disables Save as well.
    m_pName->ChangeValue(wxEmptyString);
    RebuildEntries();
    FillLayoutList(CString());
}
