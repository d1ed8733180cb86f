#pragma once
// The list of the templates pane: one column "Name" with the file name of each
// template, sorted without regard to case by a click on the header. Its rows carry no
// records; it changes only when the pane refreshes it.

#include "ui/controls/TreeEntryListctrl.h"

class CVorlagenListctrl : public CTreeEntryListctrl
{
public:
    static constexpr int NameColumnWidth = 624;

    CVorlagenListctrl() = default;

    // Single selection, shown also without the focus.
    bool Create(wxWindow* pParent, wxWindowID id);
    // The first selected row's text; empty without a selection.
    CString GetFirstSelectedText() const;
    // The column's title anew from the string table, when it can be loaded.
    void UpdateColumnTitle();

private:
    // The list takes the room its pane gives it; its column scrolls.
    wxSize DoGetBestClientSize() const override { return wxSize(80, 80); }
};
