/*
 * Measures the laid-out controls of a window and turns each misfit into a line of text. Findings
 * picks the area and starts Walk, which tests a window's shown children against that area, against
 * their own best size and against each other, then calls itself for children that have children.
 * Inside and Without only store settings and return the object, so they can be chained before
 * Findings. Rectangles are read as they stand, so the window has to be laid out beforehand.
 */
#include "support/ControlLayoutCheck.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/ctrlsub.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace
{
std::string ClassName(const wxWindow* pWnd)
{
    const char* mangled = typeid(*pWnd).name();
    int status = 0;
    // __cxa_demangle allocates the readable name with malloc, so it is released with free; if it
    // fails, the raw name is returned instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string RectText(const wxRect& rect)
{
    std::ostringstream text;
    text << "(" << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ")";
    return text.str();
}

std::string Describe(const wxWindow* pWnd)
{
    std::ostringstream text;
    text << pWnd->GetId() << " " << ClassName(pWnd);
    const wxString label = pWnd->GetLabel();
    if (!label.empty())
        text << " \"" << label.utf8_string() << "\"";
    text << " " << RectText(pWnd->GetRect());
    return text.str();
}

// Controls that show their label as their text; entries and lists show their contents.
bool ShowsItsLabel(const wxWindow* pWnd)
{
    if (dynamic_cast<const wxControl*>(pWnd) == nullptr || dynamic_cast<const wxTextEntry*>(pWnd) != nullptr ||
        dynamic_cast<const wxItemContainerImmutable*>(pWnd) != nullptr)
        return false;
    if (pWnd->GetLabel().empty())
        return false;
    // typeid compares the exact class, so a plain wxControl is passed over while a class derived
    // from it counts as showing its label.
    return dynamic_cast<const wxStaticText*>(pWnd) != nullptr || dynamic_cast<const wxCheckBox*>(pWnd) != nullptr ||
           dynamic_cast<const wxRadioButton*>(pWnd) != nullptr || dynamic_cast<const wxAnyButton*>(pWnd) != nullptr ||
           // The program's own labels and check boxes paint their label themselves.
           typeid(*pWnd) != typeid(wxControl);
}

// A group box frames the controls inside it by design.
bool Frames(const wxWindow* pOuter, const wxWindow* pInner)
{
    return dynamic_cast<const wxStaticBox*>(pOuter) != nullptr && pOuter->GetRect().Contains(pInner->GetRect());
}
} // namespace

CControlLayoutCheck::CControlLayoutCheck(wxWindow* pWindow) : m_pWindow(pWindow) {}

CControlLayoutCheck& CControlLayoutCheck::Inside(const wxRect& area)
{
    m_Area = area;
    return *this;
}

CControlLayoutCheck& CControlLayoutCheck::Without(const wxWindow* pControl)
{
    m_LeftOut.push_back(pControl);
    return *this;
}

std::vector<std::string> CControlLayoutCheck::Findings() const
{
    std::vector<std::string> findings;
    if (m_pWindow == nullptr)
        return {"no window to check"};
    // An area never set, or one without width or height, means the whole client area.
    const wxRect area = m_Area.IsEmpty() ? wxRect(m_pWindow->GetClientSize()) : m_Area;
    Walk(m_pWindow, area, findings);
    return findings;
}

void CControlLayoutCheck::Walk(const wxWindow* pWindow, const wxRect& area, std::vector<std::string>& findings) const
{
    std::vector<const wxWindow*> controls;
    // A left-out control drops out with everything inside it, and so does a hidden one, which may
    // share its place with a shown one.
    for (const wxWindow* pChild : pWindow->GetChildren())
        if (pChild->IsShown() && !pChild->IsTopLevel() &&
            std::find(m_LeftOut.begin(), m_LeftOut.end(), pChild) == m_LeftOut.end())
            controls.push_back(pChild);

    const std::string where = pWindow == m_pWindow ? std::string() : " in " + Describe(pWindow);
    for (size_t i = 0; i < controls.size(); ++i)
    {
        const wxWindow* pControl = controls[i];
        const wxRect rect = pControl->GetRect();
        if (!area.Contains(rect))
            findings.push_back(Describe(pControl) + where + " lies outside its area " + RectText(area));
        if (ShowsItsLabel(pControl))
        {
            const int needed = pControl->GetBestSize().x;
            if (rect.width < needed)
                findings.push_back(Describe(pControl) + where + " is narrower than its text, which needs " +
                                   std::to_string(needed));
        }
        // A control squeezed below its own height is drawn cut or spills over the next row.
        if (const int needed = pControl->GetBestSize().y; rect.height < needed)
            findings.push_back(Describe(pControl) + where + " is lower than it needs, " + std::to_string(needed));
        // Starting at i + 1 meets each pair once. Touching edges are no overlap: a control at x 0
        // with width 80 and one at x 80 share no pixel. Frames is asked both ways because the
        // child order does not tell which of the two is the box.
        for (size_t j = i + 1; j < controls.size(); ++j)
        {
            const wxWindow* pOther = controls[j];
            if (rect.Intersects(pOther->GetRect()) && !Frames(pControl, pOther) && !Frames(pOther, pControl))
                findings.push_back(Describe(pControl) + " overlaps " + Describe(pOther) + where);
        }
        // A child's rectangle is relative to its parent, so the next level is measured against
        // this control's own client area; the rectangle given to Inside counts only at the top
        // level.
        if (!pControl->GetChildren().empty())
            Walk(pControl, wxRect(pControl->GetClientSize()), findings);
    }
}

std::string ListFindings(const std::vector<std::string>& findings)
{
    std::string text;
    for (const std::string& finding : findings)
        text += finding + "\n";
    return text;
}
