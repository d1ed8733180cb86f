#include "viewer/ui/Foto1.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ObserverRegistries.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryNotify.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/StackedLayout.h"
#include "viewer/ui/BitmapDisplay.h"
#include "viewer/ui/LayoutAlternateBrowser.h"
#include "viewer/ui/LayoutShownWnd.h"
#include "viewer/ui/ViewerStepDocumentEvent.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
constexpr UINT MenuButtonTextId = 19700;
constexpr int ButtonSize = 18;
// The least height of the image and of the page, so that a low pane still shows a strip.
constexpr int LeastViewHeight = 24;
constexpr int Margin = 8;
constexpr int BarGap = 12;
constexpr int Unbounded = 9999;

CFoto_1* g_pViewerPane = nullptr;

// Watches the shown record's destruction. It lives as long as the program, so a record
// that outlives the pane never calls a watch that is gone.
CTreeEntryNotify& ShownRecordWatch()
{
    static CTreeEntryNotify watch(
        [](CTreeEntry* pEntry, CObject* /*pSubscriber*/)
        {
            if (g_pViewerPane != nullptr)
                g_pViewerPane->OnRecordDestroyed(pEntry);
        },
        nullptr);
    return watch;
}

CTreeEntry* LiveTreeEntry(CObject* pRecord)
{
    return pRecord != nullptr && IsValidPtr(pRecord) ? DYNAMIC_DOWNCAST(CTreeEntry, pRecord) : nullptr;
}

struct ButtonSpec
{
    UINT nBitmap;
    UINT nTooltip;
    // Space above the button.
    int nGapBefore;
};

// Ids 1000 to 1008 in this order.
constexpr std::array<ButtonSpec, 9> Buttons = {{
    {19702, 19703, 0},  // next page
    {19704, 19705, 0},  // previous page
    {19706, 19707, 12}, // fit to the width
    {19708, 19709, 0},  // fit the whole image
    {19710, 19711, 12}, // turn left
    {19712, 19713, 0},  // turn right
    {19714, 19715, 0},  // half turn
    {19716, 19717, 12}, // mirror left to right
    {19718, 19719, 0},  // mirror top to bottom
}};
} // namespace

CFoto_1* GetViewerPane()
{
    return g_pViewerPane;
}

CFoto_1::CFoto_1()
{
    // A record that is deleted is no longer the shown one.
    SubscribeEntryDeleted(
        [this](CTreeEntry* pEntry, CObject*)
        {
            if (static_cast<CObject*>(pEntry) == m_pShownEntry)
                m_pShownEntry = nullptr;
        },
        &m_DeletionSubscriber);
}

CFoto_1::~CFoto_1()
{
    UnsubscribeEntryDeleted(&m_DeletionSubscriber);
    if (CTreeEntry* pShown = LiveTreeEntry(m_pShownEntry))
        pShown->RemoveDestroyObserver(&ShownRecordWatch(), 0);
    if (g_pViewerPane == this)
        g_pViewerPane = nullptr;
}

bool CFoto_1::Create(wxWindow* pParent, wxWindowID nId)
{
    if (!wxPanel::Create(pParent, nId, wxDefaultPosition, wxSize(80, 80), wxTAB_TRAVERSAL | wxCLIP_CHILDREN))
        return false;
    SetBackgroundColour(wxColour(243, 243, 243));
    m_Layout.SetMargins(Margin, Margin, Margin, Margin);

    // No size of its own, which would become its least: the layout gives it the room.
    m_pDisplay = new CBitmapDisplay(this, displayId, wxPoint(0, 0), wxDefaultSize,
                                    wxBORDER_SIMPLE | wxTAB_TRAVERSAL); // a child of the pane
    if (m_pDisplay->CanDoubleBuffer())
        m_pDisplay->EnableDoubleBuffer();
    m_pDisplay->SetOptions(m_pOptions);
    if (!CreateButtons())
        return false;
    m_Browser.Create(this, browserId);
    if (wxWindow* pBrowser = m_Browser.GetActiveWindow())
        pBrowser->Hide();
    BuildLayout();
    for (wxWindow* pChild : GetChildren())
    {
        SetWindowUiFont(this, pChild, false);
        pChild->Refresh();
    }

    Bind(wxEVT_SIZE, &CFoto_1::OnSize, this);
    Bind(wxEVT_BUTTON, &CFoto_1::OnButton, this);
    Bind(wxEVT_UPDATE_UI, &CFoto_1::OnUpdatePageButton, this, firstButtonId, firstButtonId + 1);
    Bind(EVT_VIEWER_STEP_DOCUMENT, &CFoto_1::OnStepDocument, this);
    // A right click or double click in the body does nothing; the caption is the frame's.
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
    g_pViewerPane = this;
    UpdatePageButtons();
    return true;
}

bool CFoto_1::CreateButtons()
{
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        auto* pButton = new CMFCButton; // a child of the pane once made
        if (!CreateImageButton(*pButton, CString(), this, firstButtonId + static_cast<int>(i), Buttons[i].nBitmap))
        {
            delete pButton;
            return false;
        }
        // As narrow as the image allows, not the toolkit's width for a text button.
        pButton->SetWindowStyleFlag(pButton->GetWindowStyleFlag() | wxBU_EXACTFIT);
        pButton->InvalidateBestSize();
        pButton->SetTooltip(LoadResString(Buttons[i].nTooltip));
        m_Buttons[i] = pButton;
    }
    return true;
}

void CFoto_1::AddBrowserBar(CAbstractLinearLayout& layout)
{
    if (m_pMenuButton == nullptr)
    {
        auto* pButton = new CMFCMenuButton; // a child of the pane once made
        if (CreateMenuButton(*pButton, &m_PopupMenu, LoadResString(MenuButtonTextId), this, menuButtonId,
                             menuResourceId))
        {
            pButton->Hide();
            m_pMenuButton = pButton;
        }
        else
            delete pButton;
    }
    if (m_pLabel == nullptr)
    {
        auto* pLabel = new CTransparentStatic; // a child of the pane once made
        if (CreateOwnerDrawStatic(*pLabel, L"-", this, labelId))
        {
            pLabel->m_crBackground = RGB(240, 240, 240);
            pLabel->Hide();
            m_pLabel = pLabel;
        }
        else
            delete pLabel;
    }
    // Both as wide as their texts need; the label takes the rest of the row.
    layout.AddItem(new CLayoutShownWnd(m_pMenuButton, 0, 120, 24, 24));
    layout.AddItem(new CLayoutSpace(BarGap));
    layout.AddItem(new CLayoutShownWnd(m_pLabel, 0, Unbounded, 18, 18));
}

void CFoto_1::BuildLayout()
{
    auto* pButtons = new CVerticalLayout; // each layout is owned by the item that holds it
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        pButtons->AddItem(new CLayoutShownWnd(m_Buttons[i], ButtonSize, ButtonSize, ButtonSize, ButtonSize,
                                              Buttons[i].nGapBefore));
    }
    pButtons->AddItem(new CLayoutStretch);
    auto* pImageRow = new CHorizontalLayout;
    pImageRow->AddItem(new CLayoutLayout(pButtons));
    pImageRow->AddItem(new CLayoutShownWnd(m_pDisplay, 80, Unbounded, LeastViewHeight, Unbounded));
    auto* pImagePage = new CVerticalLayout;
    pImagePage->AddItem(new CLayoutLayout(pImageRow));

    auto* pBar = new CHorizontalLayout;
    AddBrowserBar(*pBar);
    auto* pBrowserPage = new CVerticalLayout;
    pBrowserPage->AddItem(new CLayoutLayout(pBar));
    pBrowserPage->AddItem(
        new CLayoutAlternateBrowser(80, Unbounded, LeastViewHeight, Unbounded, 1.0, 1.0, &m_Browser));

    auto* pStack = new CStackedLayout;
    pStack->AddPage(new CLayoutLayout(pImagePage));
    pStack->AddPage(new CLayoutLayout(pBrowserPage));
    m_Layout.AddItem(new CLayoutLayout(pStack));
}

wxSize CFoto_1::DoGetBestClientSize() const
{
    // The pane shows what fits in any area it is given; it asks for no more than it is made with.
    return wxSize(80, 80);
}

void CFoto_1::ShowTheBarThatFits(const wxSize& size)
{
    // A narrow pane leaves out the path, then the menu button, rather than cut them; a low
    // one leaves out the bar, so that the page keeps the height it is drawn in.
    int nPageHeight = LeastViewHeight;
    if (wxWindow* pBrowser = m_Browser.GetActiveWindow())
        nPageHeight = std::max(nPageHeight, pBrowser->GetBestSize().y);
    int nBarHeight = 0;
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_pMenuButton), static_cast<wxWindow*>(m_pLabel)})
        if (pControl != nullptr)
            nBarHeight = std::max(nBarHeight, pControl->GetBestSize().y);
    const bool bBar = m_nMode == browserMode && nBarHeight + nPageHeight <= size.y - 2 * Margin;
    int nRoom = size.x - 2 * Margin;
    if (m_pMenuButton != nullptr)
    {
        const int nButton = m_pMenuButton->GetBestSize().x;
        m_pMenuButton->Show(bBar && nButton <= nRoom);
        nRoom -= nButton + BarGap;
    }
    if (m_pLabel != nullptr)
        m_pLabel->Show(bBar && m_pLabel->GetBestSize().x <= nRoom);
}

void CFoto_1::ShowTheButtonsThatFit(int nHeight)
{
    // A low pane shows the buttons from the top as far as the column has room.
    const bool bImage = m_nMode == imageMode;
    int nBottom = 2 * Margin;
    for (size_t i = 0; i < Buttons.size(); ++i)
    {
        nBottom += Buttons[i].nGapBefore + std::max(ButtonSize, m_Buttons[i]->GetBestSize().y);
        m_Buttons[i]->Show(bImage && nBottom <= nHeight);
    }
}

void CFoto_1::RecalcLayout()
{
    const wxSize size = GetClientSize();
    ShowTheButtonsThatFit(size.y);
    ShowTheBarThatFits(size);
    RECT rect{0, 0, size.x, size.y};
    m_Layout.SetGeometry(this, &rect);
}

void CFoto_1::OnSize(wxSizeEvent& event)
{
    event.Skip();
    m_bLayoutStarted = true;
    RecalcLayout();
    Refresh(true);
    for (wxWindow* pChild : GetChildren())
        pChild->Refresh(true);
}

void CFoto_1::SetModeControls(int nMode)
{
    m_nMode = nMode;
    const bool bImage = nMode == imageMode;
    m_pDisplay->Show(bImage);
    if (wxWindow* pBrowser = m_Browser.GetActiveWindow())
        pBrowser->Show(!bImage);
    RecalcLayout();
    Refresh(true);
    Update();
}

CMFCButton* CFoto_1::GetButton(int nId) const
{
    const int nIndex = nId - firstButtonId;
    return nIndex >= 0 && nIndex < static_cast<int>(m_Buttons.size()) ? m_Buttons[nIndex] : nullptr;
}

void CFoto_1::SetOptions(CFotoWinOptions* pOptions)
{
    m_pOptions = pOptions != nullptr ? pOptions : &m_OwnOptions;
    m_pDisplay->SetOptions(m_pOptions);
}

void CFoto_1::AdoptProgramOptions(std::unique_ptr<CFotoWinOptions> pOptions)
{
    SetOptions(pOptions.get());
    m_pProgramOptions = std::move(pOptions);
}

void CFoto_1::SetPrintObject(wxObject* pObject)
{
    m_pPrintObject.reset(pObject);
}

void CFoto_1::SetShownEntry(CObject* pRecord)
{
    if (pRecord == m_pShownEntry)
        return;
    if (CTreeEntry* pOld = LiveTreeEntry(m_pShownEntry))
        pOld->RemoveDestroyObserver(&ShownRecordWatch(), 0);
    m_pShownEntry = pRecord;
    if (CTreeEntry* pNew = LiveTreeEntry(pRecord))
        pNew->AddDestroyObserver(&ShownRecordWatch());
}

void CFoto_1::OnRecordDestroyed(CTreeEntry* pRecord)
{
    if (pRecord == nullptr || static_cast<CObject*>(pRecord) != m_pShownEntry)
        return;
    // The record is calling its watches: it keeps this one until it is gone.
    m_pShownEntry = nullptr;
    ShowNothing();
}

void CFoto_1::SetFileLabel(const CString& path)
{
    if (m_pLabel != nullptr)
    {
        m_pLabel->SetLabel(wxString(path.GetString()));
        // Whether the new text fits the bar.
        RecalcLayout();
    }
}

CString CFoto_1::GetShownFileName() const
{
    return m_pLabel != nullptr ? CString(m_pLabel->GetLabel().wc_str()) : CString();
}
