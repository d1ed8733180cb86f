/*
 * Shows a directory edit with a browse button and a check box, and moves their values between the
 * controls and a parameter object. RunDialog hands the parameter to the shared dialog runner;
 * LoadFromParameter copies it into the members, and DoDataExchange links the members with the
 * controls. The parameter is written only by the function passed in RunDialog, so cancelling
 * leaves it as it was. The controls have to be created before OnInitDialog runs, since the layout
 * looks them up by id.
 */
#include "panes/ui/CopyParameter_Dialog.h"

#include "panes/ui/ParameterDialogControls.h"
#include "platform/wx/FrameworkExchanges.h"
#include "ui/controls/CheckBox.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/DirectorySelection.h"
#include "ui/dialogs/WindowCommands.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutSpace.h"
#include "ui/layout/LayoutWnd.h"

namespace
{
constexpr UINT BrowseTooltipId = 11026;
constexpr UINT CancelTooltipId = 11027;
constexpr UINT OkTooltipId = 11028;

// One object for all instances of this dialog, passed to the base by the constructor. It is atomic
// and lives as long as the program.
std::atomic<int> g_copyParameterSizing{0};
} // namespace

CCopyParameter_Dialog::CCopyParameter_Dialog()
    : CParameterDialog(TemplateId, CString(L"Kopierparameter"), wxSize(TemplateWidth, TemplateHeight), OkId,
                       CancelId, g_copyParameterSizing)
{
}

void CCopyParameter_Dialog::LoadFromParameter()
{
    if (m_pParameter == nullptr)
        return;
    m_Verzeichnis = m_pParameter->GetVerzeichnis();
    m_nCopyCompletely = m_pParameter->GetCopyRelatedDocumentsCompletely();
}

BOOL CCopyParameter_Dialog::CreateTemplateControls()
{
    UseDialogFace(this);
    // wxWidgets tabs through controls in the order they are created, so reordering these calls
    // also changes the keyboard order.
    MakeDialogLabel(this, VerzeichnisLabelId, L"Verzeichnis");
    const bool bEdit = MakeDialogEdit(this, VerzeichnisId) != nullptr;
    const bool bBrowse = MakeDialogButton(this, BrowseId, L"...", BrowseTooltipId) != nullptr;
    new CCheckBox(this, CompletelyId, wxT("Zusammenhängende Dokumente vollständig kopieren")); // a child of the dialog
    // The edit and the browse button have already been tried here, but the chain stops at the
    // first failure: without an edit neither Cancel nor Ok is made.
    return bEdit && bBrowse && MakeDialogButton(this, CancelId, L"Abbrechen", CancelTooltipId) != nullptr &&
           MakeDialogButton(this, OkId, L"Ok", OkTooltipId) != nullptr;
}

BOOL CCopyParameter_Dialog::OnInitDialog()
{
    LoadFromParameter();
    m_Layout.SetMargins(8, 8, 8, 8);
    auto* pGrid = new CGridLayout; // owned by the layout item
    pGrid->AddItem(new CLayoutWnd(FindWindow(VerzeichnisLabelId), 140, 140, 20, 20));
    auto* pDirectory = new CHorizontalLayout; // owned by the layout item
    pDirectory->SetSpacing(0);
    // The edit may grow from 140 to 9999 while the button beside it stays between 18 and 24, so
    // extra width goes to the edit.
    pDirectory->AddItem(new CLayoutWnd(FindWindow(VerzeichnisId), 140, 9999, 20, 20));
    pDirectory->AddItem(new CLayoutWnd(FindWindow(BrowseId), 18, 24, 18, 18));
    pGrid->AddItem(new CLayoutLayout(pDirectory));
    pGrid->NewRow();
    pGrid->AddItem(new CLayoutWnd(FindWindow(CompletelyId), 140, 9999, 20, 20));
    m_Layout.AddItem(new CLayoutLayout(pGrid));
    m_Layout.AddItem(new CLayoutSpace(12));
    AddButtonRow({CancelId, OkId}, 0);
    ApplyDialogFonts(this, {VerzeichnisId});
    return FinishInitDialog();
}

void CCopyParameter_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // This runs through the override below, which passes any id but BrowseId on to the base. It
    // comes before the exchange in both directions.
    OnCommand(LayoutRequestCommand);
    DDX_TextIfEmpty(pDX, VerzeichnisId, m_Verzeichnis);
    DDX_Check(pDX, CompletelyId, m_nCopyCompletely);
}

BOOL CCopyParameter_Dialog::OnCommand(int nId)
{
    if (nId != BrowseId)
        return CParameterDialog::OnCommand(nId);
    BrowseForDirectory();
    return TRUE;
}

void CCopyParameter_Dialog::BrowseForDirectory()
{
    // The picked folder goes into the edit, not into m_Verzeichnis; the member follows with the
    // next data exchange that saves.
    CDirectorySelection selection(FindWindow(VerzeichnisId), CString());
    selection.Browse();
}

int RunDialog(CCopyParameter* pParameter)
{
    return RunParameterDialog<CCopyParameter_Dialog>(
        pParameter,
        [](const CCopyParameter_Dialog& dialog, CCopyParameter& parameter)
        {
            parameter.SetVerzeichnis(CDirectory(dialog.GetVerzeichnis()));
            parameter.SetCopyRelatedDocumentsCompletely(dialog.GetCopyCompletely());
        });
}
