#include "panes/ui/NeuerName_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT CancelTooltipId = 11079;
constexpr UINT OkTooltipId = 11080;
constexpr COLORREF ButtonFace = RGB(255, 255, 255);

std::atomic<int> g_neuerNameSizing{0};

bool MakeImageButton(wxWindow* pDialog, int nId, const wchar_t* caption, UINT nTooltipId, UINT nImageId)
{
    CMFCButton* pButton = MakeDialogButton(pDialog, nId, caption, nTooltipId);
    if (pButton == nullptr)
        return false;
    pButton->SetImage(nImageId);
    pButton->SetFaceColor(ButtonFace);
    return true;
}
} // namespace

CNeuerName_Dialog::CNeuerName_Dialog() : CKDialogEx(TemplateId, nullptr), m_Sizing(g_neuerNameSizing)
{
    SetTemplateFrame(CString(L"Neuer Name"), wxSize(TemplateWidth, TemplateHeight), true);
    Bind(wxEVT_SIZE, &CNeuerName_Dialog::OnSize, this);
}

void CNeuerName_Dialog::LoadFromParameter()
{
    if (m_pParameter != nullptr)
        m_Name = m_pParameter->GetName();
}

BOOL CNeuerName_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, NameLabelId, L"Neuer Name");
    return MakeDialogEdit(this, NameId) != nullptr &&
           MakeImageButton(this, CancelId, L"Abbrechen", CancelTooltipId, ProhibitionImageId) &&
           MakeImageButton(this, OkId, L"Ok", OkTooltipId, TickImageId);
}

BOOL CNeuerName_Dialog::OnInitDialog()
{
    LoadFromParameter();
    m_Layout.SetMargins(8, 8, 8, 8);
    auto* pGrid = new CGridLayout; // owned by the layout item
    pGrid->AddItem(new CLayoutWnd(FindWindow(NameLabelId), 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(FindWindow(NameId), 140, 9999, 20, 20));
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->SetSpacing(2);
    pButtons->AddItem(new CLayoutStretch);
    pButtons->AddItem(new CLayoutWnd(FindWindow(CancelId), 80, 120, 24, 24));
    pButtons->AddItem(new CLayoutWnd(FindWindow(OkId), 80, 120, 24, 24));
    m_Layout.AddItem(new CLayoutLayout(pButtons));
    ApplyDialogFonts(this, {});

    const BOOL bResult = CKDialogEx::OnInitDialog();
    PlaceOverMainWindow(this);
    m_Sizing.SetSetupDone();
    return bResult;
}

void CNeuerName_Dialog::DoDataExchange(CDataExchange* pDX)
{
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, NameId, m_Name);
}

BOOL CNeuerName_Dialog::OnCommand(int nId)
{
    if (nId == OkId)
        return OnCommand(IDOK);
    if (nId == CancelId)
        return OnCommand(IDCANCEL);
    return CKDialogEx::OnCommand(nId);
}

void CNeuerName_Dialog::OnSize(wxSizeEvent& event)
{
    m_Sizing.OnSize(this, m_Layout, event);
}

int RunDialog(CNeuerName* pParameter)
{
    CNeuerName_Dialog dialog;
    dialog.SetParameter(pParameter);
    if (dialog.DoModal() != 1)
        return 0;
    if (pParameter != nullptr)
        pParameter->SetName(dialog.GetNeuerName());
    return 1;
}
