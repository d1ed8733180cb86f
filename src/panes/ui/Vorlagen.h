#pragma once
// The templates pane "Vorlagen": lists the files of the templates folder (option
// "Vorlagen_Verzeichnis") whose extension is in the option "Erweiterungen", shows the
// selected one in the document viewer, takes a copy of it over as a new document into
// the folder of the marked record under a name the user gives, opens the template
// itself or the templates folder in the desktop's program. The list shows the folder
// as it was at the last refresh.

#include "platform/CString.h"
#include "shell/ShellPanes.h"
#include "ui/layout/VerticalLayout.h"

#include <wx/panel.h>

class CMFCButton;
class CVorlagenListctrl;

class CVorlagen : public wxPanel, public ITemplatesPane
{
public:
    static constexpr int paneId = 1566;
    static constexpr int RefreshId = 1000;
    static constexpr int TakeOverId = 1001;
    static constexpr int EditId = 1002;
    static constexpr int ListId = 1003;
    static constexpr UINT ContextMenuId = 11090;
    static constexpr int MenuTakeOverId = 11091;
    static constexpr int MenuEditId = 11092;
    static constexpr int MenuOpenFolderId = 11093;
    static constexpr int MenuRefreshId = 11094;

    CVorlagen() = default;

    // Builds the buttons, the list and the layout; false when a child can't be made.
    bool Create(wxWindow* pParent, wxWindowID nId = paneId);

    bool IsVisible() override { return IsShown(); }
    void RefreshTemplateList() override;
    // The captions and the column title anew after a change of language.
    void UpdateLanguageTexts();
    // Each works on the first selected row and does nothing without one.
    void ShowSelectedTemplate();
    void TakeOverTemplate();
    void EditTemplate();
    void OpenTemplateFolder();

    CVorlagenListctrl* GetList() const { return m_pList; }

    // Lays the children out in the client area.
    void RecalcLayout();

private:
    wxSize DoGetBestClientSize() const override;
    CString SelectedTemplatePath() const;
    void OnButton(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSize(wxSizeEvent& event);

    CMFCButton* m_pButtons[3] = {};
    CVorlagenListctrl* m_pList = nullptr;
    CVerticalLayout m_Layout;
    CVerticalLayout m_TwoRowLayout;
};
