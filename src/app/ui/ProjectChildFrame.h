#pragma once
// The window of one open project: a splitter with the project tree on the left and the
// form of the selected record on the right. It always fills the main window, offers
// commands to the tree first, and writes the form's pending edits into the record when
// it closes. Either column is an empty panel while nobody registered its class.

#include "platform/CString.h"
#include "platform/WinTypes.h"

#include <wx/frame.h>
#include <wx/aui/auibook.h>
#include <wx/aui/tabmdi.h>

class CMySplitterWnd;
class CORVA_Dokument;
class IProjectTreeView;

class CMDIChildProjectTreeWithFormular : public wxAuiMDIChildFrame
{
public:
    CMDIChildProjectTreeWithFormular() = default;
    ~CMDIChildProjectTreeWithFormular() override;

    // Makes the window with its splitter and both columns; false when it cannot be made.
    bool Create(wxAuiMDIParentFrame* pParent, CORVA_Dokument* pDocument);

    CORVA_Dokument* GetDocument() const { return m_pDocument; }
    // Null while the tree column is an empty panel.
    IProjectTreeView* GetTreeView() const { return m_pTreeView; }
    wxWindow* GetTreeWindow() const { return m_pTreeWindow; }
    wxWindow* GetFormWindow() const;
    CMySplitterWnd* GetSplitter() const { return m_pSplitter; }

    // Always maximised, whatever is asked.
    void ActivateFrame();
    void Maximize(bool bMaximize = true) override;
    bool Destroy() override;

    // The title follows the document: its file name, "*" while modified.
    void UpdateTitle();

private:
    bool CreateProjectChildClient();
    void OnCommand(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    // The active-project check of an activation.
    void OnActivated();
    void OnClose(wxCloseEvent& event);

    CORVA_Dokument* m_pDocument = nullptr;
    CMySplitterWnd* m_pSplitter = nullptr;
    IProjectTreeView* m_pTreeView = nullptr;
    wxWindow* m_pTreeWindow = nullptr;
    bool m_bDestroying = false;
};
