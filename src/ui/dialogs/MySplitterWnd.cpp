/*
 * Maps rows and columns onto the one or two windows of a wxSplitterWindow. GetPane rests on the
 * row and column counts, which follow the split mode, and both command routing and view
 * replacement find their windows through it. The class overload of ReplaceView makes the window
 * and hands it to the other overload, which swaps it in.
 */
#include "ui/dialogs/MySplitterWnd.h"

#include "platform/Object.h"

CMySplitterWnd::CMySplitterWnd(wxWindow* pParent, wxWindowID nId) : wxSplitterWindow(pParent, nId) {}

int CMySplitterWnd::GetRowCount() const
{
    return IsSplit() && GetSplitMode() == wxSPLIT_HORIZONTAL ? 2 : 1;
}

int CMySplitterWnd::GetColumnCount() const
{
    return IsSplit() && GetSplitMode() == wxSPLIT_VERTICAL ? 2 : 1;
}

wxWindow* CMySplitterWnd::GetPane(int nRow, int nColumn) const
{
    if (nRow < 0 || nColumn < 0 || nRow >= GetRowCount() || nColumn >= GetColumnCount())
        return nullptr;
    // At most one index can be 1 here: side by side, (0, 1) gives the second window; one above the
    // other, (1, 0) does.
    return nRow + nColumn == 0 ? GetWindow1() : GetWindow2();
}

BOOL CMySplitterWnd::OnCmdMsg(wxEvent& event)
{
    for (int nRow = 0; nRow < GetRowCount(); ++nRow)
    {
        for (int nColumn = 0; nColumn < GetColumnCount(); ++nColumn)
        {
            wxWindow* pPane = GetPane(nRow, nColumn);
            if (pPane == nullptr)
                return FALSE;
            // Processed locally, an event does not climb from the pane to its parents, so the next
            // pane still gets its turn.
            if (pPane->GetEventHandler()->ProcessEventLocally(event))
                return TRUE;
        }
    }
    return GetEventHandler()->ProcessEventLocally(event) ? TRUE : FALSE;
}

BOOL CMySplitterWnd::ReplaceView(int nColumn, CRuntimeClass* pViewClass)
{
    if (GetPane(0, nColumn) == nullptr || pViewClass == nullptr)
        return FALSE;
    CObject* pObject = pViewClass->CreateObject();
    auto* pNew = dynamic_cast<wxWindow*>(pObject);
    if (pNew == nullptr)
    {
        delete pObject;
        return FALSE;
    }
    // The base creation, with scroll bars that show when the content needs them, as the
    // forms scroll.
    if (!pNew->wxWindow::Create(this, wxID_ANY, wxDefaultPosition, wxSize(0, 0), wxHSCROLL | wxVSCROLL))
    {
        delete pObject;
        return FALSE;
    }
    return ReplaceView(nColumn, pNew);
}

BOOL CMySplitterWnd::ReplaceView(int nColumn, wxWindow* pNew)
{
    wxWindow* pOld = GetPane(0, nColumn);
    if (pOld == nullptr || pNew == nullptr || pNew == pOld || pNew->GetParent() != this)
        return FALSE;
    // From here the window belongs to the splitter.
    ReplaceWindow(pOld, pNew);
    // ReplaceWindow takes the old pane out of the splitter but does not delete it.
    pOld->Destroy();
    UpdateSize();
    return TRUE;
}
