#pragma once
// The area behind the project windows: grey RGB(210, 210, 210), the program's picture at
// (left + 10, top + 10) when there is one, and the title with the version in bold
// "Verdana" at (left + 150, top + 10).

#include "platform/CString.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class wxDC;

struct CMdiBackgroundData
{
    virtual ~CMdiBackgroundData() = default;
    // Invalid while the program has no picture.
    wxBitmap Picture;
    // Empty until the post-start step sets it.
    CString Title;
};

class CMdiBackgroundPainter
{
public:
    explicit CMdiBackgroundPainter(const CMdiBackgroundData& data) : m_Data(data) {}
    virtual ~CMdiBackgroundPainter() = default;

    virtual void Paint(wxDC& dc, const wxRect& rect);
    // Answers the y below the picture (top + 10 without one).
    virtual int PaintPicture(wxDC& dc, const wxRect& rect);
    // The y does not move the title.
    virtual void PaintTexts(wxDC& dc, const wxRect& rect, int y);

private:
    CMdiBackgroundData m_Data;
};
