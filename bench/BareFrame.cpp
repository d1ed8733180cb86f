// The yardstick of the start-up bench: a wxWidgets program that shows one empty frame and
// ends when the frame is first mapped, linked with the toolkit's core alone.

#include "FirstMap.h"

#include <wx/app.h>
#include <wx/frame.h>

class CBareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (!first_map::EndAtFirstMap("Frame"))
            return false;
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Frame"));
        pFrame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(CBareFrameApp);
