/*
 * Shows a report preview's text in a memo below three image buttons and keeps the memo fitted to
 * the window. Create makes the controls, SetEntry picks the record, and OnInitialUpdate then
 * dresses the controls and loads the record once; it uses the controls unchecked, so Create must
 * have succeeded before. A load copies the record's second text and lets DoDataExchange fill the
 * memo, while storing hands back just the second text. Methods that read or change the record test
 * its pointer with IsValidPtr first and do nothing without one.
 */
#include "reports/ui/Bericht_Vorschau_Dialog.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "foundation/text/stringtables/StringTable.h"
#include "model/ViewHints.h"
#include "platform/wx/DataExchange.h"
#include "reports/Bericht_Vorschau.h"
#include "shell/HelpTopic.h"
#include "shell/MarkedRecord.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/RegisteredCommands.h"
#include "ui/dialogs/ControlCreation.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/fonts/UiFonts.h"

#include <algorithm>

int g_nReportPreviewFontHeight = 0;

namespace
{
// The buttons of template 10542 in the order they are set up, with their places in
// dialog units, images and tooltips.
struct ButtonOfTemplate
{
    int id;
    int x;
    UINT bitmap;
    UINT tooltip;
};
// Create and OnInitialUpdate walk m_Buttons and this table with the same index, so both need the
// same number of entries in the same order.
constexpr ButtonOfTemplate TemplateButtons[] = {
    {CBericht_Vorschau_Dialog::BiggerButtonId, 4, 1507, 10563},
    {CBericht_Vorschau_Dialog::SmallerButtonId, 24, 1508, 10564},
    {CBericht_Vorschau_Dialog::CopyButtonId, 44, 1509, 10565},
};
// This and the next three are dialog units, which Create converts to pixels; the gaps further down
// are pixels already. The buttons end at 8 + 10 = 18, which leaves 6 units above the memo at 24.
constexpr int ButtonTop = 8;
const wxSize ButtonSize(16, 10);
const wxPoint MemoOrigin(4, 24);
const wxSize MemoSize(420, 100);

constexpr COLORREF ButtonFace = 0xFFFFFF;
constexpr LPARAM FormIgnoredHint = 6;
constexpr int FontStep = 2;
// The memo's distance from the right and bottom edges, and its least height.
constexpr int MemoRightGap = 16;
constexpr int MemoBottomGap = 24;
constexpr int MemoMinHeight = 200;
constexpr int ScrollStep = 10;
const CString HelpPage = L"FormCBericht_Vorschau.htm";

// Clears the flag when the handler ends, however it ends.
class FlagScope
{
public:
    explicit FlagScope(bool& flag) : m_Flag(flag) { m_Flag = true; }
    // Sets the flag to false whatever it was before, so two scopes on one flag must not nest.
    // OnSize returns early while the flag is set and therefore opens no second one.
    ~FlagScope() { m_Flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_Flag;
};
} // namespace

CBericht_Vorschau_Dialog::CBericht_Vorschau_Dialog() : CBericht_Form(TemplateId)
{
    // Size events can arrive from here on, before Create has made the controls, which is why
    // OnSize tests the memo for null. The memo is made last, so once it is there the buttons are
    // too.
    Bind(wxEVT_SIZE, &CBericht_Vorschau_Dialog::OnSize, this);
    Bind(wxEVT_CHILD_FOCUS, &CBericht_Vorschau_Dialog::OnChildFocus, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnFontBigger(); }, BiggerButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnFontSmaller(); }, SmallerButtonId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopy(); }, CopyButtonId);
}

bool CBericht_Vorschau_Dialog::Create(wxWindow* pParent, wxWindowID id)
{
    if (!CTreeFormView::Create(pParent, id))
        return false;
    // The template's dialog units are those of the system message font.
    ApplySystemMessageFont(this);
    for (size_t i = 0; i < m_Buttons.size(); ++i)
    {
        const ButtonOfTemplate& place = TemplateButtons[i];
        auto* pButton = new CMFCButton; // a child of the form once made
        if (!CreateImageButton(*pButton, CString(), this, place.id, 0))
        {
            // A button that could not be made has no parent to delete it. Those made in earlier
            // rounds are children of the form and go with it.
            delete pButton;
            return false;
        }
        pButton->SetWindowStyleFlag(pButton->GetWindowStyleFlag() | wxBU_EXACTFIT);
        // The conversion reckons with the form's current font, so the font has to be set before
        // this loop.
        pButton->SetSize(
            wxRect(ConvertDialogToPixels(wxPoint(place.x, ButtonTop)), ConvertDialogToPixels(ButtonSize)));
        m_Buttons[i] = pButton;
    }
    m_pMemo = new CMemoEdit; // a child of the form once made
    if (!m_pMemo->Create(this, MemoId, wxEmptyString, ConvertDialogToPixels(MemoOrigin),
                         ConvertDialogToPixels(MemoSize), wxTE_MULTILINE))
        return false;
    return true;
}

void CBericht_Vorschau_Dialog::SetEntry(CTreeEntry* pEntry)
{
    // An entry of another type, or null, gives null here, and the base class then gets null as
    // well instead of the foreign entry.
    m_pPreview = dynamic_cast<CBericht_Vorschau*>(pEntry);
    CTreeFormView::SetEntry(m_pPreview);
}

void CBericht_Vorschau_Dialog::OnInitialUpdate()
{
    if (m_bInitialised)
        return;
    SetInitialising(1);
    for (size_t i = 0; i < m_Buttons.size(); ++i)
    {
        CMFCButton* pButton = m_Buttons[i];
        pButton->SetFont(GetScaledUiFont(false));
        pButton->Refresh();
        pButton->SetTooltip(LoadResString(TemplateButtons[i].tooltip));
        pButton->SetImage(TemplateButtons[i].bitmap);
        pButton->SetFaceColor(ButtonFace, TRUE);
        // The toolkit caches a window's best size. The new font and image change it, so the cached
        // value has to go before GetBestSize is asked below.
        pButton->InvalidateBestSize();
        // The template's place, grown where the toolkit draws the image with more room.
        wxSize size = pButton->GetSize();
        // Grows each dimension by itself and shrinks none: 24 x 15 with a best size of 20 x 18
        // becomes 24 x 18.
        size.IncTo(pButton->GetBestSize());
        pButton->SetSize(size);
    }
    m_pMemo->SetOwnerText(L"CBericht_Vorschau_PREVIEW");
    m_pMemo->SetFont(GetScaledUiFont(false));
    m_pMemo->SetCourierFont(g_nReportPreviewFontHeight);
    LoadFromRecord();
    // Hands the base class a pointer taken once, at this moment, whereas the GetReport override
    // asks the record again on each call. It is null without a valid preview.
    SetReport(GetReport());
    m_bInitialised = true;
    SetInitialising(0);
    SetHelpTopic(HelpPage);
}

CBericht* CBericht_Vorschau_Dialog::GetReport() const
{
    // The record's report of now: reading the record replaces it.
    return IsValidPtr(m_pPreview) ? m_pPreview->GetReport() : nullptr;
}

void CBericht_Vorschau_Dialog::DoDataExchange(CDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate || m_pMemo == nullptr || !IsValidPtr(m_pPreview))
        return;
    // A memo the user has emptied counts as unfilled too, so the next load puts the preview lines
    // back.
    if (m_pMemo->GetValue().IsEmpty())
        m_pMemo->SetLines(m_pPreview->GetPreviewLines());
}

void CBericht_Vorschau_Dialog::LoadFromRecord()
{
    if (!IsValidPtr(m_pPreview))
        return;
    m_SecondText = m_pPreview->GetSecondText();
    UpdateData(FALSE);
}

void CBericht_Vorschau_Dialog::Refresh()
{
    if (!IsValidPtr(m_pPreview))
        return;
    LoadFromRecord();
    LoadFromRecord();
    UpdateData(FALSE);
}

void CBericht_Vorschau_Dialog::StoreToRecord()
{
    if (!IsValidPtr(m_pPreview))
        return;
    // The comparison has to come before the write below, after which both texts would be equal and
    // no change would be noticed.
    if (m_SecondText != m_pPreview->GetSecondText())
        SetChanged(1);
    m_pPreview->SetSecondText(m_SecondText);
}

void CBericht_Vorschau_Dialog::SetEditable(int bEditable)
{
    for (CMFCButton* pButton : m_Buttons)
    {
        pButton->Enable(bEditable != 0);
        pButton->Refresh();
    }
    m_pMemo->SetEditable(bEditable != 0);
}

void CBericht_Vorschau_Dialog::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (GetDataExchangeWindow() == this || pSender == this || lHint == FormIgnoredHint)
        return;
    if (lHint == kHintEntryModified)
    {
        // The cast gives null for a missing hint or one of another class, so such a modification
        // notice is dropped. Hints of other kinds skip this block and reload.
        const auto* pModify = DYNAMIC_DOWNCAST(CTreeModify, pHint);
        if (pModify == nullptr || pModify->GetSender() == this || pModify->GetEntry() != GetMarkedRecord())
            return;
    }
    LoadFromRecord();
}

void CBericht_Vorschau_Dialog::ChangeFontHeight(int nStep)
{
    // The sum starts at 0 and may go negative: bigger, bigger, smaller gives 2, while a single
    // smaller from the start gives -2.
    g_nReportPreviewFontHeight += nStep;
    m_pMemo->SetCourierFont(g_nReportPreviewFontHeight);
    PostRegisteredCommand(this, GetRegisteredCommandId(KelmoUpdateDocument));
}

void CBericht_Vorschau_Dialog::OnFontBigger()
{
    ChangeFontHeight(FontStep);
}

void CBericht_Vorschau_Dialog::OnFontSmaller()
{
    ChangeFontHeight(-FontStep);
}

void CBericht_Vorschau_Dialog::OnCopy()
{
    if (!IsValidPtr(m_pPreview))
        return;
    // The record does the copying, not the memo, so a selection or text typed there plays no part.
    m_pPreview->CopyToClipboard();
    PostRegisteredCommand(this, GetRegisteredCommandId(KelmoUpdateDocument));
}

void CBericht_Vorschau_Dialog::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Setting the scroll rate and virtual size below can raise another size event while this one
    // is still being handled; the flag makes the inner one return.
    if (m_bLayingOut || m_pMemo == nullptr)
        return;
    const FlagScope layingOut(m_bLayingOut);
    wxSize bounds;
    for (wxWindow* pControl : {static_cast<wxWindow*>(m_Buttons[0]), static_cast<wxWindow*>(m_Buttons[1]),
                               static_cast<wxWindow*>(m_Buttons[2]), static_cast<wxWindow*>(m_pMemo)})
    {
        // GetRight and GetBottom name the last pixel inside the rectangle, so 1 is added to get
        // the extent.
        const wxRect rect = pControl->GetRect();
        bounds.x = std::max({bounds.x, rect.GetRight() + 1, 0});
        bounds.y = std::max({bounds.y, rect.GetBottom() + 1, 0});
    }
    const wxSize client = GetClientSize();
    const wxRect memo = m_pMemo->GetRect();
    const int right = client.x - MemoRightGap;
    // With the memo at y = 48, a client height of 600 gives max(576, 248) = 576. A height of 200
    // gives max(176, 248) = 248, which is beyond the window and has to be reached by scrolling.
    const int bottom = std::max(client.y - MemoBottomGap, memo.y + MemoMinHeight);
    m_pMemo->SetSize(memo.x, memo.y, right - memo.x, bottom - memo.y);
    m_pMemo->Refresh();
    bounds.x = std::max(bounds.x, right);
    bounds.y = std::max(bounds.y, bottom);
    SetScrollRate(ScrollStep, ScrollStep);
    SetVirtualSize(bounds);
}

void CBericht_Vorschau_Dialog::OnChildFocus(wxChildFocusEvent& event)
{
    // Sets the topic again whenever a control in this form gets the focus, as another window may
    // have set its own meanwhile. Skip then lets the toolkit's own focus handling run.
    SetHelpTopic(HelpPage);
    event.Skip();
}
