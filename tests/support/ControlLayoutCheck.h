#pragma once
// What a reader of a window would find wrong with it: walks the shown controls of a
// window (and of the child windows that hold controls of their own) and reports two
// controls that overlap, a label, check box, radio button or button narrower than its
// text needs, a control lower than it needs to be drawn whole, and a control outside
// the area it belongs in. Each finding is one line
// naming the controls with their ids, texts and rectangles, so a failing test says what
// is wrong.

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxWindow;

class CControlLayoutCheck
{
public:
    // The window's controls must lie inside its client area.
    explicit CControlLayoutCheck(wxWindow* pWindow);

    // The controls must lie inside this rectangle of the window's client area instead,
    // such as the page of a dialog whose controls all belong to the dialog.
    CControlLayoutCheck& Inside(const wxRect& area);
    // Leaves the control out of the walk: one that others lie on by design (the tab
    // strip that frames the pages) or one checked with another area.
    CControlLayoutCheck& Without(const wxWindow* pControl);

    // One line per finding; empty when nothing is wrong.
    std::vector<std::string> Findings() const;

private:
    void Walk(const wxWindow* pWindow, const wxRect& area, std::vector<std::string>& findings) const;

    wxWindow* m_pWindow;
    wxRect m_Area;
    std::vector<const wxWindow*> m_LeftOut;
};

// The findings one a line, for a test's failure message.
std::string ListFindings(const std::vector<std::string>& findings);
