/*
 * Turns a folder of template files into a list with three buttons and a context menu. Create
 * builds the children and binds their events; the rows come only with RefreshTemplateList, which
 * reads the folder and extension options. A row holds just a file name, so each action on a
 * template first asks SelectedTemplatePath for the full path and stops when it is empty. Buttons,
 * menu commands and row activation end in the same few methods. Create must have succeeded before
 * the rest is called, because the methods use m_pList without a check.
 */
#include "panes/ui/Vorlagen.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "panes/NeuerName.h"
#include "panes/TemplateFolder.h"
#include "panes/ui/ContextMenuPopup.h"
#include "panes/ui/NeuerName_Dialog.h"
#include "panes/ui/PaneControls.h"
#include "panes/ui/VorlagenListctrl.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"
#include "viewer/ShowFileInViewer.h"

namespace
{
// One button's control id and the resource ids of its caption, image and tooltip.
struct ButtonRow
{
    int nId;
    UINT nCaptionId;
    UINT nImageId;
    UINT nTooltipId;
};

// The position here is also the index into m_pButtons and the number rowOf takes, so a new or
// moved row needs the array's size and both layouts changed with it.
constexpr ButtonRow Buttons[] = {
    {CVorlagen::RefreshId, 11066, 11001, 11082},
    {CVorlagen::TakeOverId, 11077, 11083, 11085},
    {CVorlagen::EditId, 19700, 11086, 11088},
};

// Asked anew at each use, so no copy of the option can go stale in the pane.
CString TemplatesFolder()
{
    return g_Options.GetVorlagen_Verzeichnis();
}
} // namespace

bool CVorlagen::Create(wxWindow* pParent, wxWindowID nId)
{
    // The pane's own window has to exist first, because the list and the buttons are made as its
    // children.
    if (!CreatePaneWindow(*this, pParent, nId))
        return false;
    m_pList = MakePaneList<CVorlagenListctrl>(this, ListId);
    if (m_pList == nullptr)
        return false;

    for (size_t i = 0; i < std::size(Buttons); ++i)
    {
        const ButtonRow& row = Buttons[i];
        m_pButtons[i] = MakePaneButton(this, row.nId, row.nCaptionId, row.nImageId, LoadResString(row.nTooltipId));
        if (m_pButtons[i] == nullptr)
            return false;
    }
    // The three buttons in a row above the list; in a narrow pane the last one below the
    // first two. The list gives up height first, down to a few rows.
    for (CVerticalLayout* pLayout : {&m_Layout, &m_TwoRowLayout})
    {
        pLayout->SetMargins(8, 8, 8, 8);
        pLayout->SetSpacing(4);
    }
    // Makes fresh layout items at each call, so one button can stand in both layouts. It reads
    // m_pButtons and therefore runs after the buttons are made.
    auto rowOf = [this](std::initializer_list<size_t> buttons)
    {
        auto* pRow = new CHorizontalLayout; // owned by the layout item made of it
        pRow->SetSpacing(4);
        for (size_t i : buttons)
            pRow->AddItem(new CLayoutWnd(m_pButtons[i], 80, 120, 24, 24));
        return new CLayoutLayout(pRow); // owned by the layout it is added to
    };
    m_Layout.AddItem(rowOf({0, 1, 2}));
    m_Layout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 60, 9999));
    m_TwoRowLayout.AddItem(rowOf({0, 1}));
    m_TwoRowLayout.AddItem(rowOf({2}));
    m_TwoRowLayout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 60, 9999));

    Bind(wxEVT_BUTTON, &CVorlagen::OnButton, this);
    Bind(wxEVT_SIZE, &CVorlagen::OnSize, this);
    // The context menu is popped up on the list, so its commands arrive there and not at the pane.
    m_pList->Bind(wxEVT_MENU, &CVorlagen::OnMenu, this);
    m_pList->Bind(wxEVT_CONTEXT_MENU, &CVorlagen::OnContextMenu, this);
    // Skip lets the list's other handlers see the selection too.
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED,
                  [this](wxListEvent& event)
                  {
                      ShowSelectedTemplate();
                      event.Skip();
                  });
    m_pList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { TakeOverTemplate(); });
    return true;
}

void CVorlagen::RefreshTemplateList()
{
    // Emptied first, or a second refresh would add the names again. The selection goes with the
    // rows.
    m_pList->DeleteAllItems();
    // Inserting at the current count appends, which keeps the order ListTemplateNames returns.
    for (const CString& name : ListTemplateNames(TemplatesFolder(), g_Options.GetErweiterungen()))
        m_pList->InsertItem(m_pList->GetItemCount(), wxString(name.GetString()));
}

void CVorlagen::UpdateLanguageTexts()
{
    for (size_t i = 0; i < std::size(Buttons); ++i)
        if (m_pButtons[i] != nullptr)
            SetPaneButtonText(*m_pButtons[i], Buttons[i].nCaptionId);
    m_pList->UpdateColumnTitle();
}

// The row's text is joined to the folder as it is set now. An empty result means that no row is
// selected; the callers test for it.
CString CVorlagen::SelectedTemplatePath() const
{
    const CString row = m_pList->GetFirstSelectedText();
    return row.IsEmpty() ? CString() : BuildFilename(TemplatesFolder(), row);
}

void CVorlagen::ShowSelectedTemplate()
{
    const CString path = SelectedTemplatePath();
    if (!path.IsEmpty())
        ShowFileInViewer(path, nullptr);
}

void CVorlagen::TakeOverTemplate()
{
    const CString source = SelectedTemplatePath();
    if (source.IsEmpty())
        return;
    CNeuerName name;
    name.SetName(GetTitlePart(source));
    // Only the result 1 leads to a copy; after any other the typed name is dropped.
    if (RunDialog(&name) != 1)
        return;
    InsertTemplateCopy(source, name.GetName());
}

void CVorlagen::EditTemplate()
{
    const CString path = SelectedTemplatePath();
    if (!path.IsEmpty())
        OpenWithDesktop(path);
}

void CVorlagen::OpenTemplateFolder()
{
    // Needs no selected row, since it opens the folder itself.
    const CString folder = TemplatesFolder();
    OpenWithDesktop(folder, folder);
}

void CVorlagen::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case RefreshId:
        RefreshTemplateList();
        break;
    case TakeOverId:
        TakeOverTemplate();
        break;
    case EditId:
        EditTemplate();
        break;
    default:
        // Passes on button events that are not the pane's own.
        event.Skip();
    }
}

void CVorlagen::OnMenu(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case MenuTakeOverId:
        TakeOverTemplate();
        break;
    case MenuEditId:
        EditTemplate();
        break;
    case MenuOpenFolderId:
        OpenTemplateFolder();
        break;
    case MenuRefreshId:
        RefreshTemplateList();
        break;
    default:
        event.Skip();
    }
}

void CVorlagen::OnContextMenu(wxContextMenuEvent&)
{
    // Has to name the window whose wxEVT_MENU Create bound to OnMenu.
    PopUpMenuResource(*m_pList, ContextMenuId);
}

wxSize CVorlagen::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given; it asks for no more than it is made with.
    return wxSize(80, 80);
}

void CVorlagen::RecalcLayout()
{
    // The layout is chosen anew at each call, so the pane can change between one and two button
    // rows as it is resized.
    LayOutWhatFits(this, LayoutForWidth(this, {&m_Layout, &m_TwoRowLayout}), m_pList);
}

void CVorlagen::OnSize(wxSizeEvent&)
{
    RecalcLayout();
    // Repaints after the children have moved, not before.
    RefreshPaneAndChildren(this);
}
