/*
 * Asks for a single name in a dialog that works on its own copy of the text. LoadFromParameter
 * copies the parameter's name into m_Name, DoDataExchange ties m_Name to the edit, and the lambda
 * in RunDialog carries the result back into the parameter.
 */
#include "panes/ui/NeuerName_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutLayout.h"

namespace
{
constexpr UINT CancelTooltipId = 11079;
constexpr UINT OkTooltipId = 11080;
constexpr COLORREF ButtonFace = RGB(255, 255, 255);

// An atomic can't be copied, so the base class works on this very object and all instances of the
// dialog share it.
std::atomic<int> g_neuerNameSizing{0};

bool MakeImageButton(wxWindow* pDialog, int nId, const wchar_t* caption, UINT nTooltipId, UINT nImageId)
{
    CMFCButton* pButton = MakeDialogButton(pDialog, nId, caption, nTooltipId);
    // The false result ends the && chain in CreateTemplateControls, which then reports FALSE
    // without trying the controls after it.
    if (pButton == nullptr)
        return false;
    pButton->SetImage(nImageId);
    pButton->SetFaceColor(ButtonFace);
    return true;
}
} // namespace

CNeuerName_Dialog::CNeuerName_Dialog()
    : CParameterDialog(TemplateId, CString(L"Neuer Name"), wxSize(TemplateWidth, TemplateHeight), OkId,
                       CancelId, g_neuerNameSizing)
{
}

void CNeuerName_Dialog::LoadFromParameter()
{
    // Without a parameter m_Name keeps its value, so a name given through SetNeuerName before
    // isn't lost.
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
    AddLabelledField(pGrid, NameLabelId, 140, NameId);
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    AddButtonRow({CancelId, OkId}, 2);
    ApplyDialogFonts(this, {});
    return FinishInitDialog();
}

void CNeuerName_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // Runs at each exchange, whichever way the data goes, and before the text is handled.
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, NameId, m_Name);
}

int RunDialog(CNeuerName* pParameter)
{
    return RunParameterDialog<CNeuerName_Dialog>(pParameter,
                                                 [](const CNeuerName_Dialog& dialog, CNeuerName& parameter)
                                                 { parameter.SetName(dialog.GetNeuerName()); });
}
