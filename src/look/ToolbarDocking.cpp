/*
 * Turns the place of a tool bar into its "Dock" and "Rect" profile values and back, with one table
 * pairing sides and ids for both directions. Reading decides on floating first, because that also
 * needs a readable rectangle that meets a work area; a bar that fails this is docked at the top.
 * The profile holds width and height where RECT holds right and bottom, so both directions
 * convert.
 */
#include "look/ToolbarDocking.h"

#include "foundation/text/numbers/NumberTexts.h"
#include "look/ToolbarProfile.h"

#include <algorithm>
#include <cwchar>

namespace
{
CString Numbered(LPCWSTR entry, int nBar)
{
    return entry + IntToStr(nBar);
}

struct DockBar
{
    ToolbarDockSide side;
    int id;
};
// Floating has the id 0, which belongs to no dock bar.
constexpr DockBar DockBars[] = {{ToolbarDockSide::Top, DockBarTopId},
                                {ToolbarDockSide::Left, DockBarLeftId},
                                {ToolbarDockSide::Right, DockBarRightId},
                                {ToolbarDockSide::Bottom, DockBarBottomId},
                                {ToolbarDockSide::Floating, 0}};

int DockBarId(ToolbarDockSide side)
{
    for (const DockBar& bar : DockBars)
        if (bar.side == side)
            return bar.id;
    return DockBarTopId;
}

// Every other id, a garbled one included, is the default place at the top; floating
// needs its rectangle as well and is decided before.
ToolbarDockSide DockSideOf(int nDockBar)
{
    for (const DockBar& bar : DockBars)
        if (bar.id == nDockBar && bar.side != ToolbarDockSide::Floating)
            return bar.side;
    return ToolbarDockSide::Top;
}

// One integer with an optional sign and blanks around it, up to the next comma or the end.
bool ReadInteger(const wchar_t*& p, int& value)
{
    while (*p == L' ')
        ++p;
    const wchar_t* start = p;
    if (*p == L'-' || *p == L'+')
        ++p;
    if (*p < L'0' || *p > L'9')
        return false;
    long long number = 0;
    while (*p >= L'0' && *p <= L'9')
    {
        number = number * 10 + (*p - L'0');
        // Tested after each digit, so the number stays far below what long long can hold. The
        // limit applies to the digits without their sign, which makes -2147483647 the lowest value
        // accepted.
        if (number > 0x7FFFFFFF)
            return false;
        ++p;
    }
    value = static_cast<int>(*start == L'-' ? -number : number);
    while (*p == L' ')
        ++p;
    return true;
}
} // namespace

// Left 10, top 20, right 110 and bottom 50 give "10,20,100,30".
CString FormatToolbarRect(const RECT& rect)
{
    CString text;
    text.Format(L"%d,%d,%d,%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
    return text;
}

// Fills the outputs one at a time, so after a failure the first ones may already be changed:
// "10,20,x" sets left and top and returns false.
bool ParseToolbarRect(const CString& text, int& left, int& top, int& width, int& height)
{
    int* const values[] = {&left, &top, &width, &height};
    const wchar_t* p = text.GetString();
    for (size_t i = 0; i < std::size(values); ++i)
    {
        int value = 0;
        if (!ReadInteger(p, value))
            return false;
        if (i + 1 < std::size(values) && *p++ != L',')
            return false;
        *values[i] = value;
    }
    return *p == L'\0';
}

ToolbarPlace ReadToolbarPlace(IToolbarProfile* pProfile, int nBar, const WorkAreaTest& meetsWorkArea)
{
    if (pProfile == nullptr)
        return {};
    const int nDockBar = pProfile->GetInt(Numbered(L"Dock", nBar), -1);
    int left = 0, top = 0, width = 0, height = 0;
    const bool bRect =
        ParseToolbarRect(pProfile->GetString(Numbered(L"Rect", nBar), L""), left, top, width, height);
    if (nDockBar == 0 && bRect)
    {
        // Enlarged before the work area test, so that the test sees the rectangle the bar will
        // take. A stored "10,20,5,5" becomes left 10, top 20, right 50, bottom 40.
        const RECT rect{left, top, left + std::max(width, LeastFloatingWidth),
                        top + std::max(height, LeastFloatingHeight)};
        // Without a test function the bar does not float.
        if (meetsWorkArea && meetsWorkArea(rect))
            return {ToolbarDockSide::Floating, rect};
        return {};
    }
    // An id of 0 without a readable rectangle comes here as well and gives the top.
    return {DockSideOf(nDockBar), RECT{}};
}

void WriteToolbarPlace(IToolbarProfile* pProfile, int nBar, const ToolbarPlace& place)
{
    if (pProfile == nullptr)
        return;
    pProfile->WriteInt(Numbered(L"Dock", nBar), DockBarId(place.side));
    pProfile->WriteString(Numbered(L"Rect", nBar), FormatToolbarRect(place.rect));
}
