#pragma once
// A button that drops down a menu. After the user chose from it, the button holds the
// chosen command id and its parent hears a click of the button.

#include "ui/dialogs/MFCButton.h"

class wxMenu;

class CMFCMenuButton : public CMFCButton
{
public:
    CMFCMenuButton();

    // The menu belongs to the caller and must outlive the button's use of it.
    void SetMenu(wxMenu* pMenu) { m_hMenu = pMenu; }
    wxMenu* GetMenu() const { return m_hMenu; }
    // The command id chosen last; 0 before any choice.
    int GetMenuResult() const { return m_nMenuResult; }
    void SizeToContent();

private:
    void OnClicked(wxCommandEvent& event);

    wxMenu* m_hMenu = nullptr;
    int m_nMenuResult = 0;
};
