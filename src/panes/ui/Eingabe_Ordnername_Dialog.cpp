#include "panes/ui/Eingabe_Ordnername_Dialog.h"

#include "foundation/system/files/AsciiName.h"
#include "panes/ui/ParameterDialogControls.h"
#include "platform/MessageBox.h"
#include "platform/wx/ControlText.h"
#include "ui/controls/EditEx.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT OkTooltipId = 12070;
constexpr UINT CancelTooltipId = 12071;

std::atomic<int> g_ordnernameSizing{0};
} // namespace

CEingabe_Ordnername_Dialog::CEingabe_Ordnername_Dialog()
    : CKDialogEx(TemplateId, nullptr), m_Sizing(g_ordnernameSizing)
{
    SetTemplateFrame(CString(L"Ordnername"), wxSize(TemplateWidth, TemplateHeight), true);
    Bind(wxEVT_SIZE, &CEingabe_Ordnername_Dialog::OnSize, this);
}

void CEingabe_Ordnername_Dialog::LoadFromParameter()
{
    if (m_pParameter == nullptr)
        return;
    m_Bezeichner = m_pParameter->GetBezeichner();
    m_Pfad = m_pParameter->GetPfad();
}

BOOL CEingabe_Ordnername_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, BezeichnerLabelId, L"Bezeichner");
    CEditEx* pBezeichner = MakeDialogEdit(this, BezeichnerId);
    MakeDialogLabel(this, PfadLabelId, L"Pfad");
    CEditEx* pPfad = MakeDialogEdit(this, PfadId);
    if (pBezeichner == nullptr || pPfad == nullptr)
        return FALSE;
    pPfad->Enable(false);
    pBezeichner->Bind(wxEVT_TEXT, &CEingabe_Ordnername_Dialog::OnBezeichnerChanged, this);
    return MakeDialogButton(this, OkId, L"Ok", OkTooltipId) != nullptr &&
           MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr;
}

BOOL CEingabe_Ordnername_Dialog::OnInitDialog()
{
    LoadFromParameter();
    m_Layout.SetMargins(8, 8, 8, 8);
    auto* pGrid = new CGridLayout; // owned by the layout item
    pGrid->AddItem(new CLayoutWnd(FindWindow(BezeichnerLabelId), 140, 200, 20, 20));
    pGrid->AddItem(new CLayoutWnd(FindWindow(BezeichnerId), 140, 9999, 20, 20));
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutWnd(FindWindow(PfadLabelId), 140, 200, 20, 20));
    pGrid->AddItem(new CLayoutWnd(FindWindow(PfadId), 140, 9999, 20, 20));
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->SetSpacing(2);
    pButtons->AddItem(new CLayoutStretch);
    pButtons->AddItem(new CLayoutWnd(FindWindow(OkId), 80, 120, 24, 24));
    pButtons->AddItem(new CLayoutWnd(FindWindow(CancelId), 80, 120, 24, 24));
    m_Layout.AddItem(new CLayoutLayout(pButtons));
    ApplyDialogFonts(this, {});

    const BOOL bResult = CKDialogEx::OnInitDialog();
    PlaceOverMainWindow(this);
    m_Sizing.SetSetupDone();
    return bResult;
}

void CEingabe_Ordnername_Dialog::DoDataExchange(CDataExchange* pDX)
{
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, BezeichnerId, m_Bezeichner);
    // Filling the designation is a change of it, as typing is.
    if (!pDX->m_bSaveAndValidate)
        DerivePath();
    DDX_TextIfEmpty(pDX, PfadId, m_Pfad);
}

BOOL CEingabe_Ordnername_Dialog::OnCommand(int nId)
{
    if (nId == OkId)
        return OnCommand(IDOK);
    if (nId == CancelId)
        return OnCommand(IDCANCEL);
    return CKDialogEx::OnCommand(nId);
}

void CEingabe_Ordnername_Dialog::OnBezeichnerChanged(wxCommandEvent& event)
{
    DerivePath();
    event.Skip();
}

void CEingabe_Ordnername_Dialog::DerivePath()
{
    auto* pPfad = dynamic_cast<wxTextCtrl*>(FindWindow(PfadId));
    if (pPfad != nullptr)
        pPfad->SetValue(wxString(MakeAsciiName(GetControlText(FindWindow(BezeichnerId))).GetString()));
}

void CEingabe_Ordnername_Dialog::OnSize(wxSizeEvent& event)
{
    m_Sizing.OnSize(this, m_Layout, event);
}

int RunDialog(CEingabe_Ordnername* pParameter)
{
    CEingabe_Ordnername_Dialog dialog;
    dialog.SetParameter(pParameter);
    if (dialog.DoModal() != 1)
        return 0;
    if (pParameter != nullptr)
    {
        pParameter->SetBezeichner(dialog.GetBezeichner());
        pParameter->SetPfad(dialog.GetPfad());
    }
    return 1;
}
