#pragma once
// A frame whose only child is a double-buffered image display of 400 x 300, and the
// reader of what it painted.

#include "support/ToolkitWaits.h"
#include "viewer/ui/BitmapDisplay.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <functional>
#include <string>

inline std::wstring ViewerFixture(const char* name)
{
    const std::string path = std::string(ORVA_TEST_DATA) + "/image/" + name;
    return std::wstring(path.begin(), path.end());
}

// Lets the control paint what is invalid and answers its back buffer: what the paint
// drew and copied to the window. (The virtual display's root window is not read back:
// it kept showing a window's first paint.)
inline wxImage PaintedBackBuffer(CadvWnd* pWnd)
{
    Settle();
    return pWnd->GetBackBuffer().ConvertToImage();
}

// "r,g,b", so that a failed comparison shows the colours.
inline std::string Rgb(int red, int green, int blue)
{
    return std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
}

inline std::string PixelAt(const wxImage& image, int x, int y)
{
    return Rgb(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

struct DisplayFrame
{
    using Maker = std::function<CBitmapDisplay*(wxWindow* pParent)>;

    explicit DisplayFrame(bool bShow = true, const Maker& make = {})
    {
        pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Anzeige"), wxPoint(20, 20));
        pDisplay = make ? make(pFrame) : new CBitmapDisplay(pFrame, 1009, wxPoint(0, 0), wxSize(400, 300));
        if (pDisplay->CanDoubleBuffer())
            pDisplay->EnableDoubleBuffer();
        if (bShow)
            Show();
    }
    ~DisplayFrame()
    {
        pFrame->Destroy();
        Settle();
    }
    void Show()
    {
        pFrame->SetClientSize(400, 300);
        pFrame->Show();
        pFrame->Raise();
        Settle();
    }
    // What the user sees after the control has painted.
    wxImage Shown()
    {
        pDisplay->Refresh(false);
        return PaintedBackBuffer(pDisplay);
    }

    wxFrame* pFrame;
    CBitmapDisplay* pDisplay;
};
