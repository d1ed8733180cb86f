/*
 * Gives parameter dialogs their common frame, rows, buttons and closing behaviour. A derived
 * dialog fills m_Layout with labelled fields and a button row and then calls FinishInitDialog;
 * from that point OnSize passes size events to m_Sizing, which arranges the rows. OnCommand turns
 * the dialog's own button ids into IDOK and IDCANCEL.
 */
#include "panes/ui/ParameterDialog.h"

#include "platform/MessageBox.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/HorizontalLayout.h"
#include "ui/layout/LayoutLayout.h"
#include "ui/layout/LayoutStretch.h"
#include "ui/layout/LayoutWnd.h"

CParameterDialog::CParameterDialog(UINT nTemplateId, const CString& caption, const wxSize& templateSize,
                                   int nOkId, int nCancelId, std::atomic<int>& classSizingFlag)
    : CKDialogEx(nTemplateId, nullptr), m_nOkId(nOkId), m_nCancelId(nCancelId), m_Sizing(classSizingFlag)
{
    SetTemplateFrame(caption, templateSize, true);
    Bind(wxEVT_SIZE, &CParameterDialog::OnSize, this);
}

void CParameterDialog::AddLabelledField(CGridLayout* pGrid, int nLabelId, int nLabelMaxWidth, int nFieldId,
                                        int nFieldMinWidth, int nFieldMinHeight, int nFieldMaxHeight)
{
    pGrid->AddItem(new CLayoutWnd(FindWindow(nLabelId), 140, nLabelMaxWidth, 20, 20));
    pGrid->AddItem(
        new CLayoutWnd(FindWindow(nFieldId), nFieldMinWidth, 9999, nFieldMinHeight, nFieldMaxHeight));
}

void CParameterDialog::AddButtonRow(std::initializer_list<int> buttonIds, int nSpacing)
{
    auto* pButtons = new CHorizontalLayout; // owned by the layout item
    pButtons->SetSpacing(nSpacing);
    // The stretch stands first and takes up the spare width, which pushes the buttons to the
    // right.
    pButtons->AddItem(new CLayoutStretch);
    for (int nId : buttonIds)
        pButtons->AddItem(new CLayoutWnd(FindWindow(nId), 80, 120, 24, 24));
    m_Layout.AddItem(new CLayoutLayout(pButtons));
}

BOOL CParameterDialog::FinishInitDialog()
{
    const BOOL bResult = CKDialogEx::OnInitDialog();
    PlaceOverMainWindow(this);
    // Comes after the placement, so that size events handled while the dialog is being placed are
    // dropped without being counted.
    m_Sizing.SetSetupDone();
    return bResult;
}

BOOL CParameterDialog::OnCommand(int nId)
{
    // The ids given to the constructor must differ from IDOK and IDCANCEL, or this call would come
    // back here without end.
    if (nId == m_nOkId)
        return OnCommand(IDOK);
    if (nId == m_nCancelId)
        return OnCommand(IDCANCEL);
    return CKDialogEx::OnCommand(nId);
}

void CParameterDialog::OnSize(wxSizeEvent& event)
{
    m_Sizing.OnSize(this, m_Layout, event);
}
