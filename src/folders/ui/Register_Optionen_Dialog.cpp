/*
 * Lets the user edit a CRegister_Optionen record in a modal dialog. ShowDialog builds the dialog
 * around the record; LoadParameters copies the record into the dialog's members, DoDataExchange
 * moves them between members and controls, and ShowDialog writes them back when the dialog ends
 * with OK. The numbers value also goes to the record directly, from UpdateEnabling, once
 * m_bLayoutActive is set. That flag also holds back the layout work in OnSize until OnInitDialog
 * has filled the layout and set the first size.
 */
#include "folders/ui/Register_Optionen_Dialog.h"

#include "folders/Register_Optionen.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/controls/NumEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/fonts/UiFonts.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

#include <algorithm>
#include <atomic>

namespace
{
constexpr UINT OkTooltipId = 12067;
constexpr UINT CancelTooltipId = 12068;
constexpr int InitialWidthCap = 500;
constexpr int InitialHeightCap = 600;

// Laying the dialog out resizes it, which sends a nested size event.
std::atomic<int> g_registerOptionenSizing{0};

// Returns null when the window cannot be created, which CreateTemplateControls turns into its
// FALSE result.
template <class TEdit> TEdit* MakeEdit(wxWindow* pDialog, int nId)
{
    auto* pEdit = new TEdit; // a child of the dialog once created
    if (!CreateEditEx(*pEdit, CString(), pDialog, nId))
        return nullptr;
    return pEdit;
}
} // namespace

CRegister_Optionen_Dialog::CRegister_Optionen_Dialog(CRegister_Optionen* pObject)
    : CKDialogEx(TemplateId, nullptr), m_pObject(pObject)
{
    SetTemplateFrame(CString(L"Register Optionen"), wxDefaultSize, true);
    Bind(wxEVT_CHECKBOX, &CRegister_Optionen_Dialog::OnCheckBox, this);
    Bind(wxEVT_SIZE, &CRegister_Optionen_Dialog::OnSize, this);
}

void CRegister_Optionen_Dialog::LoadParameters()
{
    if (m_pObject == nullptr)
        return;
    m_nAlphabetisch = m_pObject->GetAlphabetisch();
    m_nZahlen = m_pObject->GetZahlen();
    m_TextVor = m_pObject->GetTextVor();
    m_nVon = m_pObject->GetVon();
    m_nBis = m_pObject->GetBis();
    m_TextNach = m_pObject->GetTextNach();
    m_nMonatsnamen = m_pObject->GetMonatsnamen();
}

// The controls are made in the order in which the Tab key visits them. A failed edit does not stop
// the others from being made; the four results are joined at the end.
BOOL CRegister_Optionen_Dialog::CreateTemplateControls()
{
    m_pAlphabetisch = new CCheckBox(this, AlphabetischId, wxT("Alphabetisch")); // children of the dialog
    m_pZahlen = new CCheckBox(this, ZahlenId, wxT("Zahlen"));
    new CTransparentStatic(this, 1003, wxT("Text vor"));
    const bool bEdits = MakeEdit<CNotifyChangeEdit>(this, TextVorId) != nullptr;
    new CTransparentStatic(this, 1005, wxT("von"));
    const bool bFrom = MakeEdit<CNumEdit>(this, VonId) != nullptr;
    new CTransparentStatic(this, 1007, wxT("bis"));
    const bool bTo = MakeEdit<CNumEdit>(this, BisId) != nullptr;
    new CTransparentStatic(this, 1009, wxT("Text nach"));
    const bool bAfter = MakeEdit<CNotifyChangeEdit>(this, TextNachId) != nullptr;
    m_pMonatsnamen = new CCheckBox(this, MonatsnamenId, wxT("Monatsnamen"));
    auto* pOk = new CMFCButton;
    auto* pCancel = new CMFCButton;
    if (!pOk->Create(this, OkId, wxT("Ok")) || !pCancel->Create(this, CancelId, wxT("Abbrechen")))
        return FALSE;
    pOk->SetDefault();
    pOk->SetTooltip(LoadResString(OkTooltipId));
    pCancel->SetTooltip(LoadResString(CancelTooltipId));
    return bEdits && bFrom && bTo && bAfter;
}

// Fills the members from the record before the base class initialises the dialog, and builds the
// layout before its minimum and maximum sizes are asked for.
BOOL CRegister_Optionen_Dialog::OnInitDialog()
{
    LoadParameters();
    m_Layout.SetMargins(24, 24, 24, 24);
    for (wxWindow* pChild : GetChildren())
        SetWindowUiFont(this, pChild, pChild->GetId() == VonId || pChild->GetId() == BisId);

    m_Layout.AddItem(new CLayoutWnd(m_pAlphabetisch, 80, 500, 20, 20));
    m_Layout.AddItem(new CLayoutWnd(m_pZahlen, 80, 500, 20, 20));
    auto* pRange = new CVerticalLayout; // owned by the layout item
    pRange->SetMargins(16, 16, 16, 16);
    auto* pGrid = new CGridLayout; // owned by the layout item
    // One grid row per pair of label and edit, with the edit's smallest and largest width. The two
    // numbers stay 60 wide, while the texts may grow.
    const struct
    {
        int nLabel, nEdit, nMinWidth, nMaxWidth;
    } rows[] = {{1003, TextVorId, 140, 9999}, {1005, VonId, 60, 60}, {1007, BisId, 60, 60}, {1009, TextNachId, 140, 9999}};
    for (const auto& row : rows)
    {
        pGrid->AddItem(new CLayoutWnd(FindWindow(row.nLabel), 80, 140, 20, 20));
        pGrid->AddItem(new CLayoutWnd(FindWindow(row.nEdit), row.nMinWidth, row.nMaxWidth, 20, 20));
        pGrid->NewRow();
    }
    pRange->AddItem(new CLayoutLayout(pGrid));
    m_Layout.AddItem(new CLayoutLayout(pRange));
    m_Layout.AddItem(new CLayoutWnd(m_pMonatsnamen, 80, 500, 20, 20));
    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->AddItem(new CLayoutStretch);
    pButtons->AddItem(new CLayoutWnd(FindWindow(OkId), 80, 120, 24, 24));
    pButtons->AddItem(new CLayoutWnd(FindWindow(CancelId), 80, 120, 24, 24));
    m_Layout.AddItem(new CLayoutLayout(pButtons));

    const BOOL bResult = CKDialogEx::OnInitDialog();
    const int minWidth = m_Layout.GetMinWidth(this);
    const int minHeight = m_Layout.GetMinHeight(this);
    // Starts halfway between the smallest and the largest size, under the cap but never below the
    // minimum. Widths of 200 to 1000 give 600, cut to 500; 200 to 400 give 300; a minimum of 550
    // wins over the cap.
    SetClientSize(std::max(minWidth, std::min((minWidth + m_Layout.GetMaxWidth(this)) / 2, InitialWidthCap)),
                  std::max(minHeight, std::min((minHeight + m_Layout.GetMaxHeight(this)) / 2, InitialHeightCap)));
    CentreOnScreen();
    // Has to precede the two calls below: UpdateEnabling writes to the record and OnSize lays out
    // only while this is set.
    m_bLayoutActive = true;
    UpdateEnabling();
    RecalcLayout();
    return bResult;
}

void CRegister_Optionen_Dialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, AlphabetischId, m_nAlphabetisch);
    DDX_Check(pDX, ZahlenId, m_nZahlen);
    DDX_TextIfEmpty(pDX, TextVorId, m_TextVor);
    DDX_Text(pDX, VonId, m_nVon);
    DDX_Text(pDX, BisId, m_nBis);
    DDX_TextIfEmpty(pDX, TextNachId, m_TextNach);
    DDX_Check(pDX, MonatsnamenId, m_nMonatsnamen);
}

// The buttons carry the ids 1011 and 1012 instead of the framework's IDOK and IDCANCEL, so their
// clicks are passed on to OnOK and OnCancel here.
BOOL CRegister_Optionen_Dialog::OnCommand(int nId)
{
    if (nId == OkId)
    {
        OnOK();
        return TRUE;
    }
    if (nId == CancelId)
    {
        OnCancel();
        return TRUE;
    }
    return CKDialogEx::OnCommand(nId);
}

// Checking a box clears the other two, while unchecking one leaves all three clear. UpdateEnabling
// comes last because UncheckOthers may just have cleared "Zahlen".
void CRegister_Optionen_Dialog::OnCheckBox(wxCommandEvent& event)
{
    const int nId = event.GetId();
    if (auto* pBox = dynamic_cast<CCheckBox*>(FindWindow(nId)); pBox && pBox->GetCheck())
        UncheckOthers(nId);
    UpdateEnabling();
}

void CRegister_Optionen_Dialog::UncheckOthers(int nCheckedId)
{
    for (CCheckBox* pBox : {m_pAlphabetisch, m_pZahlen, m_pMonatsnamen})
        if (pBox->GetId() != nCheckedId)
            pBox->SetCheck(0);
}

void CRegister_Optionen_Dialog::UpdateEnabling()
{
    // The box is still null if this is called before CreateTemplateControls.
    if (m_pZahlen == nullptr)
        return;
    if (m_bLayoutActive && m_pObject != nullptr)
        m_pObject->SetZahlen(m_pZahlen->GetCheck() ? 1 : 0);
    const bool bEnable = m_pObject != nullptr ? m_pObject->GetZahlen() != 0 : m_pZahlen->GetCheck() != 0;
    // The ids 1002 to 1009 are the four edits and their labels in turn, so a control given an id
    // in this range is switched along with them.
    for (int nId = TextVorId; nId <= 1009; ++nId)
        if (wxWindow* pControl = FindWindow(nId))
            pControl->Enable(bEnable);
}

void CRegister_Optionen_Dialog::OnSize(wxSizeEvent& event)
{
    int expected = 0;
    // A size event that arrives while one is being handled, such as the one from SetClientSize
    // below, ends here.
    if (!g_registerOptionenSizing.compare_exchange_strong(expected, 1))
        return;
    if (m_bLayoutActive)
    {
        const wxSize client = GetClientSize();
        // Keeps the client area within the layout's limits: with widths of 200 to 400, a client
        // 450 wide is set to 400. The inner std::max keeps the upper bound from falling below the
        // lower one, which std::clamp does not allow.
        RECT rect{0, 0, std::clamp(client.x, m_Layout.GetMinWidth(this), std::max(m_Layout.GetMinWidth(this), m_Layout.GetMaxWidth(this))),
                  std::clamp(client.y, m_Layout.GetMinHeight(this), std::max(m_Layout.GetMinHeight(this), m_Layout.GetMaxHeight(this)))};
        if (rect.right != client.x || rect.bottom != client.y)
            SetClientSize(rect.right, rect.bottom);
        m_Layout.SetGeometry(this, &rect);
        Refresh();
    }
    // Released after the resizing and layout, so that their nested events still find the guard
    // set.
    g_registerOptionenSizing.store(0);
    event.Skip();
}

bool CRegister_Optionen::ShowDialog()
{
    CRegister_Optionen_Dialog dialog(this);
    // OK ends the dialog with 1, the value of IDOK; any other result skips the copying.
    if (dialog.DoModal() != 1)
        return false;
    SetAlphabetisch(dialog.m_nAlphabetisch);
    SetZahlen(dialog.m_nZahlen);
    SetTextVor(dialog.m_TextVor);
    SetVon(dialog.m_nVon);
    SetBis(dialog.m_nBis);
    SetTextNach(dialog.m_TextNach);
    SetMonatsnamen(dialog.m_nMonatsnamen);
    return true;
}
