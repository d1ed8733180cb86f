#pragma once
// The splitter of the project child window: the project tree beside the form of the
// selected record. Commands go to its panes, and the form pane is swapped for a form of
// another class when the record type changes.

#include "platform/WinTypes.h"

#include <wx/splitter.h>

struct CRuntimeClass;

class CMySplitterWnd : public wxSplitterWindow
{
public:
    CMySplitterWnd() = default;
    explicit CMySplitterWnd(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    // Offers the command to the panes row by row, in each row column by column; the first
    // pane that handles it ends the routing with TRUE. A place without a pane ends it
    // with FALSE; when no pane handled it, the splitter's own handlers get it.
    virtual BOOL OnCmdMsg(wxEvent& event);

    // Replaces the pane at row 0 of the column by a new object of the class, made by its
    // dynamic creation as a plain scrolling child window of the splitter. FALSE, with the
    // old pane kept, when there is no pane there or the object is no window.
    BOOL ReplaceView(int nColumn, CRuntimeClass* pViewClass);
    // The same with a window made already as a child of the splitter; FALSE, with the
    // old pane kept and the new window the caller's, when it cannot take the place.
    BOOL ReplaceView(int nColumn, wxWindow* pNew);

    int GetRowCount() const;
    int GetColumnCount() const;
    // Null where there is no pane.
    wxWindow* GetPane(int nRow, int nColumn) const;
};
