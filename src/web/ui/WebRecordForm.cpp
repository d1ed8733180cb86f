/*
 * Holds the refresh, text exchange and row building that the web record forms share. Derived forms
 * supply ExchangeControls and the load and store steps; Refresh and DoDataExchange here call them
 * in a fixed order and through a guard.
 */
#include "web/ui/WebRecordForm.h"

#include "foundation/text/program/LiveObjectRegistry.h"
#include "ui/controls/CreateEditEx.h"
#include "ui/controls/NotifyChangeEdit.h"
#include "ui/dialogs/DataExchangeHelpers.h"
#include "ui/dialogs/TransparentStatic.h"
#include "ui/layout/GridLayout.h"
#include "ui/layout/LayoutDialogId.h"
#include "ui/layout/LayoutWnd.h"

CWebRecordForm::CWebRecordForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag)
    : CRecordForm(nIDTemplate, nTitleStringId, helpPage, sizingFlag)
{
}

void CWebRecordForm::Refresh()
{
    // Without a live entry the controls keep what they show.
    if (!IsValidPtr(GetEntry()))
        return;
    LoadFromRecord();
    UpdateRecord(0);
    UpdateRecord(1);
}

void CWebRecordForm::DoDataExchange(CDataExchange* pDX)
{
    GuardedExchange([&] { ExchangeControls(pDX); });
}

void CWebRecordForm::ExchangeText(CDataExchange* pDX, int nId, CString& value)
{
    // Each edit has its own remembered text, created empty on its first exchange, so ids must be
    // unique within a form.
    DDX_TextUnlessTyped(pDX, nId, value, m_ExchangedTexts[nId]);
}

void CWebRecordForm::AddLabel(int nId, const wxChar* text)
{
    new CTransparentStatic(this, nId, text); // a child of the form
}

bool CWebRecordForm::AddEdit(CNotifyChangeEdit& edit, int nId)
{
    return CreateEditEx(edit, CString(), this, nId) != FALSE;
}

void CWebRecordForm::AddRow(CGridLayout& grid, int nLabelId, CLayoutItem* pControlItem)
{
    // The grid owns its items.
    grid.AddItem(new CLayoutDialogId(nLabelId, LabelWidth, LabelWidth, RowHeight, RowHeight));
    grid.AddItem(pControlItem);
    grid.NewRow();
}

void CWebRecordForm::AddRow(CGridLayout& grid, int nLabelId, wxWindow* pControl, int nMinWidth, int nMaxWidth)
{
    AddRow(grid, nLabelId, new CLayoutWnd(pControl, nMinWidth, nMaxWidth, RowHeight, RowHeight));
}
