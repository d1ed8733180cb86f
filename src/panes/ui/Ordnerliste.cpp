#include "panes/ui/Ordnerliste.h"

#include "foundation/text/stringtables/StringTable.h"
#include "panes/ui/OrdnerListctrl.h"
#include "project/FolderListRows.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
const wxColour PaneBackground(240, 240, 240);

constexpr UINT IDS_FILTER = 11054;

struct ButtonRow
{
    int nId;
    UINT nImageId;
    UINT nTooltipId;
    UINT nSecondTooltipId; // below the first, after a line break
};

constexpr ButtonRow Buttons[] = {
    {COrdnerliste::ListFoldersId, 11055, 11056, 11057},
    {COrdnerliste::ClearAndListId, 11058, 11059, 11060},
};
} // namespace

COrdnerliste::~COrdnerliste()
{
    SetFolderListValues(nullptr);
    SetFolderListRowReceiver({});
    delete m_pList;
    m_pList = nullptr;
}

bool COrdnerliste::MakeButton(int index, int nId, UINT nImageId, const CString& tooltip)
{
    auto* pButton = new CMFCButton; // a child of the pane once made
    if (!CreateImageButton(*pButton, CString(), this, nId, nImageId))
    {
        delete pButton;
        return false;
    }
    SetWindowUiFont(this, pButton, false);
    pButton->SetTooltip(tooltip);
    m_pButtons[index] = pButton;
    return true;
}

bool COrdnerliste::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxPanel::Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundColour(PaneBackground);
    m_Layout.SetMargins(8, 8, 8, 8);
    m_Layout.SetSpacing(4);

    m_pList = new COrdnerListctrl; // a child of the pane once made
    if (!m_pList->Create(this, ListId))
    {
        delete m_pList;
        m_pList = nullptr;
        return false;
    }
    SetWindowUiFont(this, m_pList, false);

    m_pLabel = new CTransparentStatic; // a child of the pane once made
    if (!CreateOwnerDrawStatic(*m_pLabel, LoadResString(IDS_FILTER), this, LabelId))
    {
        delete m_pLabel;
        m_pLabel = nullptr;
        return false;
    }
    m_pLabel->m_crBackground = RGB(240, 240, 240);
    SetWindowUiFont(this, m_pLabel, false);
    m_pEdit = new CNotifyChangeEdit; // a child of the pane once made
    if (!CreateEditEx(*m_pEdit, CString(), this, FilterId))
        return false;
    SetWindowUiFont(this, m_pEdit, false);
    // Every change of the filter, typed or set, puts the waiting folder search off again.
    m_pEdit->Bind(wxEVT_TEXT,
                  [](wxCommandEvent& event)
                  {
                      ScheduleFolderSearchAfterChange();
                      event.Skip();
                  });
    for (size_t i = 0; i < std::size(Buttons); ++i)
    {
        const ButtonRow& row = Buttons[i];
        if (!MakeButton(static_cast<int>(i), row.nId, row.nImageId,
                        LoadResString(row.nTooltipId) + L"\n" + LoadResString(row.nSecondTooltipId)))
            return false;
    }

    auto* pFilterRow = new CHorizontalLayout; // owned by the layout item
    pFilterRow->SetSpacing(4);
    pFilterRow->AddItem(new CLayoutWnd(m_pLabel, 30, 40, 16, 16));
    pFilterRow->AddItem(new CLayoutWnd(m_pEdit, 140, 9999, 22, 22));
    for (CMFCButton* pButton : m_pButtons)
        pFilterRow->AddItem(new CLayoutWnd(pButton, 24, 24, 22, 22));
    m_Layout.AddItem(new CLayoutLayout(pFilterRow));
    m_Layout.AddItem(new CLayoutWnd(m_pList, 140, 9999, 140, 9999));

    Bind(wxEVT_BUTTON, &COrdnerliste::OnButton, this);
    Bind(wxEVT_SIZE, &COrdnerliste::OnSize, this);
    SetFolderListValues(this);
    SetFolderListRowReceiver([this](CTreeEntry* pRecord, const CString& text) { m_pList->AddRow(pRecord, text); });
    return true;
}

void COrdnerliste::RunFolderSearch()
{
    CjbOrdnerSuchen search;
    search.Run();
}

CString COrdnerliste::GetFilterText()
{
    return CString(m_pEdit->GetValue().wc_str());
}

void COrdnerliste::DeleteAllRows()
{
    m_pList->DeleteAllItems();
}

void COrdnerliste::UpdateLanguageTexts()
{
    for (CMFCButton* pButton : m_pButtons)
        pButton->SetLabel(wxString());
    m_pList->UpdateColumnTitle();
}

void COrdnerliste::OnListFolders()
{
    RunFolderSearchNow();
}

void COrdnerliste::OnClearAndList()
{
    m_pEdit->SetValue(CString());
    RunFolderSearchNow();
}

void COrdnerliste::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case ListFoldersId:
        OnListFolders();
        break;
    case ClearAndListId:
        OnClearAndList();
        break;
    default:
        event.Skip();
    }
}

wxSize COrdnerliste::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given.
    return wxSize(80, 80);
}

void COrdnerliste::RecalcLayout()
{
    LayOutWhatFits(this, m_Layout);
}

void COrdnerliste::OnSize(wxSizeEvent&)
{
    RecalcLayout();
    Refresh();
    for (wxWindow* pChild : GetChildren())
        pChild->Refresh();
}
