#pragma once
// What the forms of the web records share on the record form pattern: one grid of label
// and control rows below the header, labels 140 wide, every row 20 high. The texts go
// between the form's values and the edits through DDX_TextUnlessTyped, so an edit that
// still shows what the form put there takes the record's new text when the form shows
// its record again, and what the user typed stays. A refresh fills the controls from
// the record before it reads them back, so a change made elsewhere is not overwritten.

#include "project/ui/RecordForm.h"

#include <map>

class CGridLayout;
class CLayoutItem;
class CNotifyChangeEdit;

class CWebRecordForm : public CRecordForm
{
public:
    static constexpr int LabelWidth = 140;
    static constexpr int RowHeight = 20;

    CWebRecordForm(UINT nIDTemplate, UINT nTitleStringId, const CString& helpPage, int& sizingFlag);

    // The record into the values, the values into the controls, the controls back into
    // the record.
    void Refresh() override;

protected:
    // The exchange of the form's controls, run once at a time.
    virtual void ExchangeControls(CDataExchange* pDX) = 0;
    void DoDataExchange(CDataExchange* pDX) override;
    // The text of the edit through DDX_TextUnlessTyped with the edit's remembered text.
    void ExchangeText(CDataExchange* pDX, int nId, CString& value);

    // A label of the form, its text as given.
    void AddLabel(int nId, const wxChar* text);
    // A bordered edit; false when it can't be made.
    bool AddEdit(CNotifyChangeEdit& edit, int nId);
    // The label and the control's item in the grid's row, which is then closed.
    static void AddRow(CGridLayout& grid, int nLabelId, CLayoutItem* pControlItem);
    // The same with the control's item of the width and the row's height.
    static void AddRow(CGridLayout& grid, int nLabelId, wxWindow* pControl, int nMinWidth, int nMaxWidth);

private:
    std::map<int, CString> m_ExchangedTexts;
};
