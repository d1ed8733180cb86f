#pragma once
// The list of the folder list pane: one column "Name" with the row text each matching
// folder or archive gave, its tree image, and the record as the row's item data, so
// that the rows of a deleted record go by themselves. A double click goes to the row's
// record in the project tree; its context menu goes to a folder or moves the marked
// documents into it.

#include "ui/controls/TreeEntryListctrl.h"

class COrdner;
class wxContextMenuEvent;

class COrdnerListctrl : public CTreeEntryListctrl
{
public:
    static constexpr int NameColumnWidth = 640;
    static constexpr UINT NameColumnTitleId = 11064;
    static constexpr UINT ContextMenuId = 11061;
    static constexpr int GoToId = 11062;
    static constexpr int MoveMarkedDocumentsHereId = 11063;

    COrdnerListctrl() = default;
    // Empties the list while its own handlers of row changes still exist.
    ~COrdnerListctrl() override;

    bool Create(wxWindow* pParent, wxWindowID id);
    void AddRow(CTreeEntry* pRecord, const CString& text);
    // The selected row's record, when it still lives.
    CTreeEntry* GetSelectedRecord() const;
    // The selected row's record as a folder; null for an archive and while no project is open.
    COrdner* GetSelectedFolder() const;
    // The column's title anew from the string table.
    void UpdateColumnTitle();

    void OnDoubleClick();
    void OnGoTo();
    void OnMoveMarkedDocumentsHere();

private:
    // The list takes the room its pane gives it; its column scrolls.
    wxSize DoGetBestClientSize() const override { return wxSize(80, 80); }
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenu(wxCommandEvent& event);
};
