// The print view's own drawing: on a printing context it lays page 1 out, on the screen
// it draws nothing.
#include "platform/DC.h"
#include "platform/RecordingCanvas.h"
#include "reports/Bericht.h"
#include "reports/ui/Bericht_Form.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

namespace
{
// Each test gets a new frame, form and report with one line of text. The form only points to the
// report, which stays a member of the fixture.
class BerichtForm : public ::testing::Test
{
protected:
    BerichtForm()
    {
        m_pFrame = new wxFrame(wxTheApp->GetTopWindow(), wxID_ANY, wxT("Bericht")); // the top window's
        m_pForm = new CBericht_Form;                                                // the frame's once made
        EXPECT_TRUE(m_pForm->Create(m_pFrame));
        m_Report.AddText(L"Zeile", 0, 5, 20);
        m_pForm->SetReport(&m_Report);
    }
    // A wxWidgets window is ended with Destroy, not delete; the frame takes its child, the form,
    // with it.
    ~BerichtForm() override { m_pFrame->Destroy(); }

    CBericht m_Report;
    wxFrame* m_pFrame = nullptr;
    CBericht_Form* m_pForm = nullptr;
};

TEST_F(BerichtForm, OnTheScreenItDrawsNothing)
{
    CRecordingCanvas screen;
    CDC dc(&screen);
    m_pForm->OnDraw(&dc);
    EXPECT_TRUE(screen.calls.empty());
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    // The printing branch sets the width to 999999, so an unchanged 600 shows that it was not
    // entered.
    EXPECT_EQ(m_Report.GetPageWidth(), 600) << "the report is left as it was";
}

TEST_F(BerichtForm, OnAPrintingContextItDrawsPageOneInHundredthsOfAMillimetre)
{
    CRecordingCanvas printer;
    printer.deviceFacts = {.dpiX = 600, .dpiY = 600, .width = 4800, .height = 6600, .printing = true};
    CDC dc(&printer);
    m_pForm->OnDraw(&dc);
    EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
    EXPECT_EQ(m_Report.GetPageWidth(), 999999);
    EXPECT_EQ(m_Report.GetPageHeight(), 999999);
    EXPECT_EQ(m_Report.GetPageToDraw(), 1);
    EXPECT_EQ(m_Report.GetPreviewFlag(), 1);
    // Looks through all texts, so the line may stand anywhere among the page's output.
    bool written = false;
    for (const CanvasCall& call : printer.Of(CanvasCall::DeviceText))
        written = written || call.text == CString(L"Zeile");
    EXPECT_TRUE(written);
    EXPECT_EQ(m_pForm->GetVirtualSize().x, 500);
    // The printing context stays the same, so the missing report is the only reason for drawing
    // nothing. The calls of the first drawing have to be cleared first or they would be found
    // again.
    m_pForm->SetReport(nullptr);
    printer.calls.clear();
    m_pForm->OnDraw(&dc);
    EXPECT_TRUE(printer.calls.empty()) << "nothing without a report";
}
} // namespace
