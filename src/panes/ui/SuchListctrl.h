#pragma once
// The list of found documents: one row per record a search or a keyword lists, with
// date, name, folder, file and file size. From a row the user goes to the record in the
// project tree (double click), shows it in the viewer (selection), sets its review
// marks (Enter, the keypad's "+" and "-"), and the whole list is copied into a folder
// or listed on the clipboard. After a review mark the next row is selected, so the list
// works as a queue. Every row operation reads the row's record only while it lives.

#include "panes/ReviewMarks.h"
#include "platform/CString.h"
#include "ui/controls/TreeEntryListctrl.h"

#include <vector>

class CDirectory;

class CSuchListctrl : public CTreeEntryListctrl
{
public:
    static constexpr int ColumnCount = 5;

    CSuchListctrl() = default;
    ~CSuchListctrl() override;

    // Report view, single selection shown also without the focus, then the columns.
    bool Create(wxWindow* pParent, wxWindowID id);
    // Empties rows and columns and inserts the five columns with their sort types.
    void SetupColumns();
    void AddRow(const CString& date, const CString& name, const CString& folder, const CString& file,
                CTreeEntry* pRecord);
    void UpdateColumnTitles();
    // Checks every index again after a deletion.
    void RemoveRowsOfRecord(CTreeEntry* pRecord);

    void MarkSelectedChecked();
    void MarkSelectedToCheckAgain();
    void MarkSelectedToDelete();
    // Shift+Enter: the row's record is moved into the folder of the marked record when it
    // is marked in the project tree; its rows and those of its follow pages leave the list.
    void MoveSelectedToMarkedFolder();
    // The record of the row to go to in the project tree; reconciliation is off meanwhile.
    void GoToSelectedRecord();
    // Behind a progress window that waits for the user at the end.
    void CopyDocumentsToDirectory(const CDirectory& target, BOOL copyCompletely);
    void CopyListToClipboard();

    // The first selected row, -1 without one.
    long GetSelectedRow() const;
    // The live record of the row, null when it has none or it is gone.
    CTreeEntry* GetRowRecord(long row) const;
    // The selection one row on and shown; stays on the last row.
    void SelectNextRow();

    BOOL PreTranslateMessage(wxKeyEvent* pKeyDown) override;

protected:
    // The list takes the room its pane gives it, at least what the pane states; its
    // columns scroll. The toolkit's answer, the columns' widths, would be a floor.
    wxSize DoGetBestClientSize() const override { return wxSize(80, 80); }

private:
    std::vector<CTreeEntry*> LiveRecords() const;
    void MarkSelected(ReviewMark mark);
};
