#pragma once
// The skeleton every parameter dialog shares: a resizable window with the template's
// caption and frame, a vertical layout the dialog fills with its own rows, a row of
// buttons under them in the dialog's own order, the size rule of ParameterDialogSizing.h,
// and an OK and a cancel button that close the dialog as IDOK and IDCANCEL do.

#include "panes/ui/ParameterDialogSizing.h"
#include "ui/dialogs/KDialogEx.h"
#include "ui/layout/VerticalLayout.h"

#include <atomic>
#include <initializer_list>

class CGridLayout;

class CParameterDialog : public CKDialogEx
{
protected:
    // The sizing flag is the dialog class's own, shared by all its windows.
    CParameterDialog(UINT nTemplateId, const CString& caption, const wxSize& templateSize, int nOkId,
                     int nCancelId, std::atomic<int>& classSizingFlag);

    // A label and its field side by side in the grid's current row, each 20 pixels high
    // unless the field's heights are given.
    void AddLabelledField(CGridLayout* pGrid, int nLabelId, int nLabelMaxWidth, int nFieldId,
                          int nFieldMinWidth = 140, int nFieldMinHeight = 20, int nFieldMaxHeight = 20);
    // The buttons right-aligned under the rows, 80 to 120 pixels wide, in the order given.
    void AddButtonRow(std::initializer_list<int> buttonIds, int nSpacing);
    // Ends OnInitDialog once the layout is built: the base's exchange, then the placement
    // over the main window, after which size notifications follow the size rule.
    BOOL FinishInitDialog();
    BOOL OnCommand(int nId) override;

    CVerticalLayout m_Layout;

private:
    void OnSize(wxSizeEvent& event);

    int m_nOkId;
    int m_nCancelId;
    CParameterDialogSizing m_Sizing;
};

// 1 after OK, with the dialog's values written into the parameter (when there is one);
// 0 otherwise, the parameter untouched.
template <class Dialog, class Parameter, class WriteBack>
int RunParameterDialog(Parameter* pParameter, WriteBack writeBack)
{
    Dialog dialog;
    dialog.SetParameter(pParameter);
    if (dialog.DoModal() != 1)
        return 0;
    if (pParameter != nullptr)
        writeBack(dialog, *pParameter);
    return 1;
}
