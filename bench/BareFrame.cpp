// The yardstick of the start-up bench: a wxWidgets program that shows one empty frame and
// ends at once when its event loop first goes idle, linked with the toolkit's core alone.

#include <wx/app.h>
#include <wx/frame.h>

#include <cstdlib>

class CBareFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* pFrame = new wxFrame(nullptr, wxID_ANY, wxT("Frame"));
        pFrame->Show();
        // Ended without tearing down, as the program under test is.
        Bind(wxEVT_IDLE, [](wxIdleEvent&) { std::_Exit(0); });
        return true;
    }
};

wxIMPLEMENT_APP(CBareFrameApp);
