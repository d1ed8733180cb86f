#include "panes/ui/Eingabe_Dateiname_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "platform/MessageBox.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT OkTooltipId = 12064;
constexpr UINT CancelTooltipId = 12065;

std::atomic<int> g_dateinameSizing{0};
} // namespace

CEingabe_Dateiname_Dialog::CEingabe_Dateiname_Dialog() : CKDialogEx(TemplateId, nullptr), m_Sizing(g_dateinameSizing)
{
    SetTemplateFrame(CString(L"Eingabe Dateiname"), wxSize(TemplateWidth, TemplateHeight), true);
    Bind(wxEVT_SIZE, &CEingabe_Dateiname_Dialog::OnSize, this);
}

void CEingabe_Dateiname_Dialog::LoadFromParameter()
{
    if (m_pParameter != nullptr)
        m_Dateiname = m_pParameter->GetDateiname();
}

BOOL CEingabe_Dateiname_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    MakeDialogLabel(this, DateinameLabelId, L"Dateiname");
    return MakeDialogEdit(this, DateinameId) != nullptr &&
           MakeDialogButton(this, OkId, L"Ok", OkTooltipId) != nullptr &&
           MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr;
}

BOOL CEingabe_Dateiname_Dialog::OnInitDialog()
{
    LoadFromParameter();
    auto* pGrid = new CGridLayout; // owned by the layout item
    pGrid->SetMargins(16, 16, 16, 16);
    pGrid->AddItem(new CLayoutWnd(FindWindow(DateinameLabelId), 140, 140, 20, 20));
    pGrid->AddItem(new CLayoutWnd(FindWindow(DateinameId), 140, 9999, 20, 20));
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

void CEingabe_Dateiname_Dialog::DoDataExchange(CDataExchange* pDX)
{
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, DateinameId, m_Dateiname);
}

BOOL CEingabe_Dateiname_Dialog::OnCommand(int nId)
{
    if (nId == OkId)
        return OnCommand(IDOK);
    if (nId == CancelId)
        return OnCommand(IDCANCEL);
    return CKDialogEx::OnCommand(nId);
}

void CEingabe_Dateiname_Dialog::OnSize(wxSizeEvent& event)
{
    m_Sizing.OnSize(this, m_Layout, event);
}

int RunDialog(CEingabe_Dateiname* pParameter)
{
    CEingabe_Dateiname_Dialog dialog;
    dialog.SetParameter(pParameter);
    if (dialog.DoModal() != 1)
        return 0;
    if (pParameter != nullptr)
        pParameter->SetDateiname(dialog.GetDateiname());
    return 1;
}
