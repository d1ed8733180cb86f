/*
 * Builds the error window's controls, lays them out and runs its countdown. OnInitDialog copies
 * the record's texts, fills the layout and starts the timer; only then does OnSize begin to act,
 * choosing a limited initial size at the first layout and later holding the user's size within the
 * layout's limits. Each timer tick reads the record afresh, so its caption, auto-close setting and
 * countdown can change while the window is open. The remaining count lives in the record, not in
 * the dialog.
 */
#include "ui/dialogs/FehlerFensterDialog.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/MessageBox.h"
#include "ui/controls/EditEx.h"
#include "ui/controls/MemoEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/FehlerFenster.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

#include <wx/app.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace
{
constexpr int TimerPeriodMs = 1000;
constexpr UINT CancelTooltipId = 19157;
constexpr UINT OkTooltipId = 19158;
constexpr int InitialWidthCap = 500;
constexpr int InitialHeightCap = 600;

// Set while a size event is handled: resizing the window from the handler sends a
// nested size event, which must not lay the window out again.
std::atomic<int> g_errorWindowSizing{0};

// Holds the sizing flag for one size event. Only the guard that set the flag clears it, so a
// nested event's guard leaves it set for the outer handler. The flag is shared by all error
// windows, not kept per dialog.
class SizingGuard
{
public:
    SizingGuard() : m_entered(Enter()) {}
    ~SizingGuard()
    {
        if (m_entered)
            g_errorWindowSizing.store(0);
    }
    SizingGuard(const SizingGuard&) = delete;
    SizingGuard& operator=(const SizingGuard&) = delete;
    bool Entered() const { return m_entered; }

private:
    static bool Enter()
    {
        int expected = 0;
        return g_errorWindowSizing.compare_exchange_strong(expected, 1);
    }
    bool m_entered;
};

// Null when the button can't be made; a made button belongs to the dialog.
CMFCButton* MakeButton(wxWindow* pDialog, int nId, const wxString& text)
{
    // The pointer deletes the button if Create fails. After success it must let go, because the
    // parent window deletes its children and the button would be deleted twice.
    auto pButton = std::make_unique<CMFCButton>();
    if (!pButton->Create(pDialog, nId, text))
        return nullptr;
    return pButton.release();
}

// Null when the edit can't be made; a made edit belongs to the dialog.
template <class TEdit> TEdit* MakeEdit(wxWindow* pDialog, int nId, long style)
{
    auto pEdit = std::make_unique<TEdit>();
    if (!pEdit->Create(pDialog, nId, wxEmptyString, wxDefaultPosition, wxDefaultSize, style))
        return nullptr;
    return pEdit.release();
}
} // namespace

CFehlerFenster_Dialog::CFehlerFenster_Dialog(CFehlerFenster* pRecord, wxWindow* pParent)
    : CKDialogEx(TemplateId, pParent), m_pRecord(pRecord)
{
    SetTemplateFrame(CString(L"Fehlermeldung"), wxSize(400, 150), true);
    // Owner and id here must match the Bind below, or the ticks never reach OnTimerEvent.
    m_Timer.SetOwner(this, CountdownTimerId);
    Bind(wxEVT_TIMER, &CFehlerFenster_Dialog::OnTimerEvent, this, CountdownTimerId);
    Bind(wxEVT_SIZE, &CFehlerFenster_Dialog::OnSize, this);
}

BOOL CFehlerFenster_Dialog::CreateTemplateControls()
{
    m_pTimeLabel = new CTransparentStatic(this, TimeLabelId, wxT("Zeit")); // children of the dialog
    m_pTimeEdit = MakeEdit<CEditEx>(this, TimeEditId, 0);
    m_pMessageLabel = new CTransparentStatic(this, MessageLabelId, wxT("Beschreibung"));
    m_pMessageEdit = MakeEdit<CMemoEdit>(this, MessageEditId, wxTE_MULTILINE);
    m_pCancelButton = MakeButton(this, CancelButtonId, wxT("Abbrechen"));
    m_pOkButton = MakeButton(this, OkButtonId, wxT("Ok"));
    return m_pTimeEdit && m_pMessageEdit && m_pCancelButton && m_pOkButton;
}

void CFehlerFenster_Dialog::LoadParameters()
{
    // Without a record the texts given through SetTimeText and SetMessageText stay.
    if (m_pRecord == nullptr)
        return;
    m_TimeText = m_pRecord->GetTimeText();
    m_MessageText = m_pRecord->GetMessageText();
}

BOOL CFehlerFenster_Dialog::OnInitDialog()
{
    // The texts must be in the members before DoDataExchange shows them in the edits.
    LoadParameters();
    m_Layout.SetMargins(8, 8, 8, 8);
    for (int nId : {TimeEditId, TimeLabelId, MessageEditId, MessageLabelId})
        SetDlgItemUiFont(this, nId, false);

    // Two rows, each a label followed by its edit. The layout items use the control pointers and
    // ids, so CreateTemplateControls must have run before.
    auto* pGrid = new CGridLayout; // owned by the layout item
    pGrid->AddItem(new CLayoutDialogId(TimeLabelId, 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(m_pTimeEdit, 80, 9999, 18, 18));
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutDialogId(MessageLabelId, 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(m_pMessageEdit, 80, 9999, 40, 40));
    pGrid->NewRow();
    m_Layout.AddItem(new CLayoutLayout(pGrid));

    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->SetMargins(8, 8, 8, 8);
    m_pCancelButton->SetTooltip(LoadResString(CancelTooltipId));
    m_pOkButton->SetTooltip(LoadResString(OkTooltipId));
    SetDlgItemUiFont(this, CancelButtonId, false);
    SetDlgItemUiFont(this, OkButtonId, false);
    pButtons->AddItem(new CLayoutStretch);
    pButtons->AddItem(new CLayoutDialogId(CancelButtonId, 80, 120, 18, 18));
    pButtons->AddItem(new CLayoutDialogId(OkButtonId, 80, 120, 18, 18));
    m_Layout.AddItem(new CLayoutLayout(pButtons));

    m_Timer.Start(TimerPeriodMs);
    CKDialogEx::OnInitDialog();
    CentreOnMainWindow();
    // Set last: size events sent earlier, such as those from the resizing in CentreOnMainWindow,
    // are ignored by OnSize while the window is still being set up.
    m_bInitialised = true;
    return TRUE;
}

void CFehlerFenster_Dialog::CentreOnMainWindow()
{
    wxWindow* pMain = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (pMain && pMain != this)
    {
        const wxRect main = pMain->GetRect();
        const wxSize own = GetSize();
        // GetRight is the last pixel inside the rectangle, hence the + 1: a main window at 100 and
        // 800 wide has its right at 899, and a dialog 400 wide goes to (100 + 900 - 400) / 2 =
        // 300.
        Move((main.GetLeft() + main.GetRight() + 1 - own.x) / 2,
             (main.GetTop() + main.GetBottom() + 1 - own.y) / 2);
    }
    else
    {
        CentreOnScreen();
    }
    // Small until the first layout after showing chooses the initial size.
    SetSize(200, 24);
}

void CFehlerFenster_Dialog::DoDataExchange(CDataExchange* pDX)
{
    SendCommand(this, LayoutRequestCommand);
    // When loading, an edit that already shows a text keeps it, so a later exchange does not undo
    // what was typed; saving takes both edits' texts.
    DDX_TextIfEmpty(pDX, TimeEditId, m_TimeText);
    DDX_TextIfEmpty(pDX, MessageEditId, m_MessageText);
}

BOOL CFehlerFenster_Dialog::OnCommand(int nId)
{
    // IDOK, which the countdown sends at its end, is neither of these button ids and is left to
    // the base class.
    switch (nId)
    {
    case CancelButtonId:
        OnCancel();
        return TRUE;
    case OkButtonId:
        // Stopped before closing, so no tick changes the caption or sends another command
        // meanwhile.
        m_Timer.Stop();
        m_nResult = IDOK;
        OnOK();
        return TRUE;
    default:
        return CKDialogEx::OnCommand(nId);
    }
}

// Chooses the client size and lays the controls out in it. Events are dropped while another is
// handled, before OnInitDialog is done and while the window is hidden, so the first layout comes
// with a size event of the visible window.
void CFehlerFenster_Dialog::OnSize(wxSizeEvent& event)
{
    const SizingGuard guard;
    if (!guard.Entered() || !m_bInitialised || !IsShown())
        return;
    const int minWidth = m_Layout.GetMinWidth(this);
    const int maxWidth = m_Layout.GetMaxWidth(this);
    const int minHeight = m_Layout.GetMinHeight(this);
    const int maxHeight = m_Layout.GetMaxHeight(this);
    int width = 0;
    int height = 0;
    // The first layout, or an event with height 0, takes the middle between minimum and maximum,
    // up to the cap: widths of 220 and 10000 give 5110, cut to 500.
    if (event.GetSize().y == 0 || !m_bLaidOut)
    {
        // The caps hold even where they fall below the minimum.
        width = std::min((minWidth + maxWidth) / 2, InitialWidthCap);
        height = std::min((minHeight + maxHeight) / 2, InitialHeightCap);
    }
    else
    {
        const wxSize client = GetClientSize();
        // Later sizes follow the user within the limits: with a minimum of 220, a client width of
        // 150 becomes 220.
        width = client.x < minWidth ? minWidth : std::min(client.x, maxWidth);
        height = client.y < minHeight ? minHeight : std::min(client.y, maxHeight);
    }
    m_bLaidOut = true;
    // This may send a nested size event, which the guard drops; the layout below then fills
    // exactly this client area.
    SetClientSize(width, height);
    RECT rect{0, 0, width, height};
    m_Layout.SetGeometry(this, &rect);
    Refresh(true);
}

void CFehlerFenster_Dialog::OnTimerEvent(wxTimerEvent& event)
{
    OnTimer(static_cast<UINT_PTR>(event.GetId()));
}

// Without auto-close a tick only refreshes the caption. With it, a countdown of 2 shows 2, 1 and 0
// on three ticks, and the fourth finds -1 and sends IDOK. The record keeps that -1, so it needs a
// new countdown before it is shown again, or the first tick closes the window.
void CFehlerFenster_Dialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != CountdownTimerId || m_pRecord == nullptr)
        return;
    if (!m_pRecord->GetAutoClose())
    {
        SetTitle(wxString(m_pRecord->GetCaptionText().GetString()));
        return;
    }
    const int nCountdown = m_pRecord->GetCountdown();
    if (nCountdown < 0)
    {
        SendCommand(this, IDOK);
        return;
    }
    SetTitle(wxString((IntStr(nCountdown, 2) + L" " + m_pRecord->GetCaptionText()).GetString()));
    m_pRecord->SetCountdown(nCountdown - 1);
}
