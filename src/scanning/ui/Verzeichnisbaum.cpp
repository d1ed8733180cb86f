/*
 * Builds the scan-input pane: a row of buttons, the tree of scanned files and a check box for
 * renaming on take-over. Create makes the children first, then their fonts, then the layout that
 * measures them, and binds the events last. Button clicks are sent by id to handlers that pass the
 * selected file to the tree, which does the actual work. Every size change decides anew whether
 * the button labels fit and then places the children; the tree is filled only at the first paint.
 */
#include "scanning/ui/Verzeichnisbaum.h"

#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "scanning/ui/ScanInDirTreeCtrl.h"
#include "shell/ShellPaneRegistry.h"
#include "ui/controls/CheckBox.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/DirectorySelection.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWhatFits.h"
#include "ui/layout/LayoutWnd.h"
#include "viewer/ui/PreviewPaneMenu.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
constexpr int Margin = 8;
constexpr int Spacing = 4;

// The text, bitmap and tooltip are resource numbers; minWidth is the least width in pixels.
struct ButtonSpec
{
    int id;
    UINT text;
    UINT bitmap;
    UINT tooltip;
    int minWidth;
};

// A button as wide as its face needs, within the row's bounds, so that a label is never
// cut; the pane shows the images alone when the labels do not fit.
class CLayoutButton : public CLayoutWnd
{
public:
    CLayoutButton(wxWindow* pButton, int nMinWidth, int nHeight)
        : CLayoutWnd(pButton, nMinWidth, maxWidth, nHeight, nHeight), m_pButton(pButton),
          m_nMinWidth(nMinWidth)
    {
    }
    // The minimum follows the current face: with a minimum of 20, a face needing 95 gives 95. A
    // face needing 150 raises the maximum to 150 too, so that it never falls below the minimum.
    int GetMinWidth(wxWindow*) const override { return std::max(m_nMinWidth, m_pButton->GetBestSize().x); }
    int GetMaxWidth(wxWindow*) const override { return std::max(maxWidth, m_pButton->GetBestSize().x); }

    static constexpr int maxWidth = 120;

private:
    wxWindow* m_pButton;
    int m_nMinWidth;
};

// The order here is the order in the row, and m_Buttons uses the same indexes.
constexpr std::array<ButtonSpec, 4> Buttons = {{
    {CVerzeichnisbaum::refreshId, 11066, 11001, 11002, 20},
    {CVerzeichnisbaum::takeOverId, 11003, 11004, 11005, 20},
    {CVerzeichnisbaum::followPageId, 11006, 11007, 11008, 20},
    {CVerzeichnisbaum::changeFolderId, 11012, 11010, 11013, 16},
}};
} // namespace

CVerzeichnisbaum::CVerzeichnisbaum() = default;

bool CVerzeichnisbaum::Create(wxWindow* pParent, wxWindowID id)
{
    if (!wxPanel::Create(pParent, id, wxDefaultPosition, wxSize(160, 220), wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
    if (!CreateButtons())
        return false;
    m_pTree = new CScanInDirTreeCtrl; // a child of the pane once made
    // A tree that could not be made is deleted here, and the pointer is cleared so that it does
    // not dangle.
    if (!m_pTree->Create(this, treeId))
    {
        delete m_pTree;
        m_pTree = nullptr;
        return false;
    }
    m_pRename = new CCheckBox(this, renameId, wxString(LoadResString(11014).GetString()));
    m_pRename->SetToolTip(wxString(LoadResString(11014).GetString()));
    // The tree gets a function, not a value, so the check box is read when the tree asks and not
    // now.
    m_pTree->SetRenameOnTakeOver([this] { return m_pRename->GetCheck() == 1; });
    // Reaches only children that exist by now, so it has to follow the creation of the buttons,
    // tree and check box. BuildLayout comes after it because the best sizes depend on the font.
    for (wxWindow* pChild : GetChildren())
        SetWindowUiFont(this, pChild, false);
    BuildLayout();

    Bind(wxEVT_BUTTON, &CVerzeichnisbaum::OnButton, this);
    Bind(wxEVT_PAINT, &CVerzeichnisbaum::OnPaint, this);
    Bind(wxEVT_SIZE, &CVerzeichnisbaum::OnSize, this);
    // The docking menu only along the top edge, as the other panes offer it.
    Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent& event) { ShowPaneMenu(this, event); });
    return true;
}

bool CVerzeichnisbaum::CreateButtons()
{
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        auto* pButton = new CMFCButton; // a child of the pane once made
        // When one button fails, those made before it stay children of the pane and are destroyed
        // with it.
        if (!CreateImageButton(*pButton, LoadResString(Buttons[i].text), this, Buttons[i].id,
                               Buttons[i].bitmap))
        {
            delete pButton;
            return false;
        }
        // As narrow as the face allows, not the toolkit's width for a text button.
        pButton->SetWindowStyleFlag(pButton->GetWindowStyleFlag() | wxBU_EXACTFIT);
        pButton->SetTooltip(LoadResString(Buttons[i].tooltip));
        m_Buttons[i] = pButton;
    }
    return true;
}

void CVerzeichnisbaum::BuildLayout()
{
    m_Layout.SetMargins(Margin, Margin, Margin, Margin);
    m_Layout.SetSpacing(Spacing);
    auto* pButtons = new CHorizontalLayout; // each layout is owned by the item that holds it
    pButtons->SetSpacing(Spacing);
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        // The toolkit's button needs more height than the row's 20 pixels.
        const int height = std::max(20, m_Buttons[i]->GetBestSize().y);
        pButtons->AddItem(new CLayoutButton(m_Buttons[i], Buttons[i].minWidth, height));
    }
    // Takes the width left over, so the buttons stay together at the left.
    pButtons->AddItem(new CLayoutStretch);
    m_Layout.AddItem(new CLayoutLayout(pButtons));
    // The tree gives up height first, down to a few rows.
    m_Layout.AddItem(new CLayoutWnd(m_pTree, 140, 9999, 60, 9999));
    auto* pCheckRow = new CHorizontalLayout;
    pCheckRow->SetSpacing(Spacing);
    const int checkHeight = std::max(20, m_pRename->GetBestSize().y);
    // The label's own width is the minimum when it exceeds 80, and equal minimum and maximum
    // heights keep the row from growing.
    pCheckRow->AddItem(
        new CLayoutWnd(m_pRename, std::max(80, m_pRename->GetBestSize().x), 500, checkHeight, checkHeight));
    pCheckRow->AddItem(new CLayoutStretch);
    m_Layout.AddItem(new CLayoutLayout(pCheckRow));
}

// Null for an id that is not in the table.
CMFCButton* CVerzeichnisbaum::GetButton(int id) const
{
    for (size_t i = 0; i < Buttons.size(); ++i)
        if (Buttons[i].id == id)
            return m_Buttons[i];
    return nullptr;
}

// Puts all labels back before measuring, since an earlier call for a narrow pane may have emptied
// them. Margins and gaps need 2 * 8 + 4 * 3 = 28 pixels; with four buttons of 60 the row needs
// 268, so a pane 268 wide keeps the labels and one 267 wide shows images only. Labels go for all
// buttons together, never for single ones.
void CVerzeichnisbaum::ShowLabelsIfTheyFit(int width)
{
    int needed = 2 * Margin + Spacing * static_cast<int>(Buttons.size() - 1);
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        m_Buttons[i]->SetLabel(wxString(LoadResString(Buttons[i].text).GetString()));
        // The best size is cached, so it must be dropped after each change of label or the old
        // width would be measured.
        m_Buttons[i]->InvalidateBestSize();
        needed += std::max(Buttons[i].minWidth, m_Buttons[i]->GetBestSize().x);
    }
    if (needed <= width)
        return;
    for (CMFCButton* pButton : m_Buttons)
    {
        pButton->SetLabel(wxString());
        pButton->InvalidateBestSize();
    }
}

wxSize CVerzeichnisbaum::DoGetBestClientSize() const
{
    // The pane shows what fits in any area the dock gives it; it asks for no more.
    return wxSize(80, 80);
}

void CVerzeichnisbaum::RecalcLayout()
{
    // Has to come before the layout, which takes each button's minimum width from its present
    // face.
    ShowLabelsIfTheyFit(GetClientSize().x);
    LayOutWhatFits(this, m_Layout, m_pTree);
}

void CVerzeichnisbaum::ClearPreviewMark()
{
    m_pTree->ClearPreviewMark();
}

void CVerzeichnisbaum::Show()
{
    wxPanel::Show(true);
}

void CVerzeichnisbaum::ShowNewScanInputFile(const CString& path)
{
    m_pTree->ShowNewScanInputFile(path);
}

void CVerzeichnisbaum::OnRefresh()
{
    m_pTree->Fill();
}

// Does nothing when the selection yields no file path.
void CVerzeichnisbaum::OnTakeOver()
{
    const wxTreeItemId item = m_pTree->GetSelection();
    const CString path = m_pTree->GetItemFile(item);
    if (!path.IsEmpty())
        m_pTree->TakeOverAsDocument(path, item);
}

void CVerzeichnisbaum::OnTakeOverAsFollowPage()
{
    const wxTreeItemId item = m_pTree->GetSelection();
    const CString path = m_pTree->GetItemFile(item);
    if (!path.IsEmpty())
        m_pTree->TakeOverAsFollowPage(path, item);
}

void CVerzeichnisbaum::OnChangeScanInputFolder()
{
    CDirectorySelection selection(LoadResString(11011), CString(g_Options.GetScanInputDirectory()), this);
    // Any result but 1 leaves the folder and the tree as they are.
    if (selection.Browse() != 1)
        return;
    // The option is stored before the tree is filled again.
    g_Options.SetEingangsverzeichnis(CDirectory(selection.GetSelectedPath()));
    m_pTree->Fill();
}

void CVerzeichnisbaum::OnButton(wxCommandEvent& event)
{
    switch (event.GetId())
    {
    case refreshId:
        OnRefresh();
        break;
    case takeOverId:
        OnTakeOver();
        break;
    case followPageId:
        OnTakeOverAsFollowPage();
        break;
    case changeFolderId:
        OnChangeScanInputFolder();
        break;
    default:
        // Clicks from other buttons travel on to the parent's handlers.
        event.Skip();
    }
}

void CVerzeichnisbaum::OnPaint(wxPaintEvent&)
{
    // A paint handler must create this object even though it draws nothing; without it Windows
    // would regard the area as still unpainted and keep sending paint events.
    wxPaintDC dc(this);
    // The tree is filled at its first paint, when the pane is first seen.
    if (!m_pTree->IsFilled())
        m_pTree->Fill();
}

void CVerzeichnisbaum::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Safe to rely on the buttons, tree and layout here, because Create binds this handler only
    // after building them.
    RecalcLayout();
    Refresh(true);
}

void RegisterScanInputPane()
{
    // Once the pane is made, its address goes into the shell's entries, through which the
    // scan-input pane is reached.
    RegisterShellPaneOf<CVerzeichnisbaum>(CVerzeichnisbaum::paneId,
                                          [](CVerzeichnisbaum& pane, ShellPaneEntries& entries)
                                          { entries.ScanInput = &pane; });
}
