#pragma once
// A button that drops down a menu. After the user chose from it, the button holds the
// chosen command id and its parent hears a click of the button. The menu opens below the
// button from its left edge, or, for a button at the right end of its window, ending at
// its right edge.

#include "ui/dialogs/MFCButton.h"

#include <memory>

class CMenu;
class wxMenu;

class CMFCMenuButton : public CMFCButton
{
public:
    CMFCMenuButton();
    ~CMFCMenuButton() override;

    // The button shows its own toolkit copy of the menu.
    void SetMenu(const CMenu& menu);
    wxMenu* GetMenu() const { return m_hMenu.get(); }
    // The command id chosen last; 0 before any choice.
    int GetMenuResult() const { return m_nMenuResult; }
    void SizeToContent();
    void SetMenuEndsAtRightEdge(bool bRight) { m_bMenuEndsAtRightEdge = bRight; }

private:
    void OnClicked(wxCommandEvent& event);

    std::unique_ptr<wxMenu> m_hMenu;
    int m_nMenuResult = 0;
    bool m_bMenuEndsAtRightEdge = false;
};
