// A report preview's printing: its printout driven in the printer's order on a memory
// context with a printer's facts, the print command through the program's print route
// into a PostScript file (made a PDF with ghostscript and read with poppler's pdfinfo),
// and the print preview.
#include "ReportWindowSupport.h"

#include "../../foundation/system/files/ScratchFolder.h"

#include "reports/ReportCommands.h"
#include "reports/ui/ReportPrinting.h"
#include "reports/ui/ReportPrintout.h"

#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// A page of 8 x 11 inches at the 600 dots per inch set below: 8 * 600 = 4800 and 11 * 600 = 6600.
// The 203 x 279 mm given to the printout are the same page, so these numbers must change together.
constexpr int PageWidth = 4800;
constexpr int PageHeight = 6600;

// An entry that counts the print job's hooks.
class CHookCounter : public CBerichteintrag
{
public:
    void BeginPrinting() override { ++begun; }
    void EndPrinting() override { ++ended; }
    int begun = 0;
    int ended = 0;
};

// The dark pixels of the image's rectangle.
int DarkPixels(const wxImage& image, const wxRect& rect)
{
    // Looks at every second pixel in both directions and at the red channel alone, which is enough
    // for black on white. The result is therefore only about a quarter of the real number and good
    // for telling some from none.
    int dark = 0;
    for (int y = rect.y; y < rect.GetBottom(); y += 2)
        for (int x = rect.x; x < rect.GetRight(); x += 2)
            if (image.GetRed(x, y) < 128)
                ++dark;
    return dark;
}

// Runs the command through the shell and collects what it writes to standard output. fgets hands
// over at most 255 characters at a time, and longer lines are joined again by appending. If the
// pipe cannot be opened, the answer is empty.
std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r"))
    {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
            output += buffer.data();
        ::pclose(pipe);
    }
    return output;
}

// The value behind "Name:" in pdfinfo's report.
std::string PdfInfo(const std::string& pdf, const std::string& name)
{
    // From a line such as "Pages:   7" the search skips the name, the colon and the blanks and
    // returns "7" up to the line's end. The colon belongs to the search, so that "Pages" cannot
    // match a longer name. A name that is not found gives an empty string.
    const std::string info = Output("pdfinfo '" + pdf + "'");
    const size_t at = info.find(name + ":");
    if (at == std::string::npos)
        return std::string();
    const size_t start = info.find_first_not_of(' ', at + name.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

class ReportPrintingTest : public ReportWindowTest
{
protected:
    // The data source is set for the whole program, so it is taken back here; otherwise the next
    // test would print with this one's settings.
    ~ReportPrintingTest() override { SetReportPrintDataSource(nullptr); }

    CBericht_Vorschau_Dialog* OpenPreviewOf(int lines)
    {
        FillWith(lines);
        OpenAtScreenSize();
        return ShowPreview(m_pPreview);
    }
    // Sends the command to the form as a menu would. It is handled before the call returns.
    static void SendCommand(wxWindow* pForm, int id)
    {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(pForm);
        pForm->GetEventHandler()->ProcessEvent(command);
    }
    // Prints the form's report through its print command into a PostScript file of wx's
    // own printer and makes a PDF of it; answers the PDF's path.
    std::string PrintToPdf(CBericht_Vorschau_Dialog* pForm, const std::string& name)
    {
        const std::string ps = std::string(wxGetCwd().utf8_str()) + "/" + name + ".ps";
        const std::string pdf = std::string(wxGetCwd().utf8_str()) + "/" + name + ".pdf";
        // Files left from an earlier run must go first, or an old PDF could pass the checks
        // although nothing was printed.
        std::remove(ps.c_str());
        std::remove(pdf.c_str());
        wxPrintFactory::SetPrintFactory(new wxNativePrintFactory); // the toolkit's from now on
        auto pData = std::make_shared<wxPrintData>();
        pData->SetPrintMode(wxPRINT_MODE_FILE);
        pData->SetFilename(wxString::FromUTF8(ps));
        pData->SetPaperId(wxPAPER_A4);
        // The lambda shares ownership of the print data, so the pointer it hands out stays valid
        // after this method returns, until the destructor replaces the source.
        SetReportPrintDataSource([pData]() -> const wxPrintData* { return pData.get(); });
        SendCommand(pForm, ID_FILE_PRINT);
        // The conversion follows at once, so the print command must have written the whole
        // PostScript file by the time it returns. A missing file makes ps2pdf fail here.
        EXPECT_EQ(std::system(("ps2pdf '" + ps + "' '" + pdf + "'").c_str()), 0);
        return pdf;
    }
};

TEST_F(ReportPrintingTest, ThePrintoutPrintsAsManyPagesAsItCounted)
{
    CBericht_Vorschau_Dialog* pForm = OpenPreviewOf(200);
    ASSERT_NE(pForm, nullptr);
    CBericht* pReport = pForm->GetReport();
    ASSERT_NE(pReport, nullptr);
    auto* pHooks = new CHookCounter; // the report's
    pReport->AddEntry(pHooks);

    wxBitmap page(PageWidth, PageHeight, 24);
    wxMemoryDC dc(page);
    CReportPrintout printout(*pReport);
    // The facts that wxPrinter would otherwise set on the printout. They have to be in place
    // before OnPreparePrinting, where the pages are counted.
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(600, 600);
    printout.SetPageSizePixels(PageWidth, PageHeight);
    printout.SetPaperRectPixels(wxRect(0, 0, PageWidth, PageHeight));
    printout.SetPageSizeMM(203, 279);
    printout.SetDC(&dc);

    // The order in which wxPrinter drives a printout.
    printout.OnPreparePrinting();
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    // The range comes from the count made while preparing. The entry's begin hook has run by now,
    // before OnBeginPrinting is called.
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(pHooks->begun, 1);
    EXPECT_EQ(minPage, 1);
    EXPECT_GE(maxPage, 3) << "200 lines at 600 dpi";
    EXPECT_EQ(pReport->GetTotalPages(), maxPage);
    printout.OnBeginPrinting();
    ASSERT_TRUE(printout.OnBeginDocument(from, to));
    int printed = 0;
    // Stops at the end of the range or at the first page the printout denies, as wxPrinter does.
    // If the count were too high, printed would stay below maxPage.
    for (int number = from; number <= to && printout.HasPage(number); ++number)
    {
        // All pages share one bitmap, so the previous page has to be wiped.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ASSERT_TRUE(printout.OnPrintPage(number));
        ++printed;
        if (number == 2)
        {
            // A bitmap must not be selected into a context while it is converted. It is selected
            // again afterwards, because the following pages are drawn on the same context.
            dc.SelectObject(wxNullBitmap);
            const wxImage second = page.ConvertToImage();
            EXPECT_TRUE(second.SaveFile(wxT("report_page2.png"), wxBITMAP_TYPE_PNG));
            EXPECT_GT(DarkPixels(second, wxRect(40, 300, 2000, 5000)), 0) << "the page's words";
            EXPECT_GT(DarkPixels(second, wxRect(3000, 120, 1760, 90)), 0) << "the date at the top right";
            dc.SelectObject(page);
        }
    }
    printout.OnEndDocument();
    printout.OnEndPrinting();
    EXPECT_EQ(printed, maxPage);
    EXPECT_EQ(printout.GetLastPage(), maxPage);
    EXPECT_EQ(pHooks->ended, 1);
}

TEST_F(ReportPrintingTest, ThePrintCommandPrintsEveryCountedPageOnA4)
{
    CBericht_Vorschau_Dialog* pForm = OpenPreviewOf(200);
    ASSERT_NE(pForm, nullptr);
    const std::string pdf = PrintToPdf(pForm, "report");
    const int counted = pForm->GetReport()->GetTotalPages();
    EXPECT_GE(counted, 3);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), std::to_string(counted));
    EXPECT_NE(PdfInfo(pdf, "Page size").find("(A4)"), std::string::npos) << PdfInfo(pdf, "Page size");
    // The options limit the text to page 2, and the final dash sends it to standard output. With
    // five pages counted, the text must contain "2/5".
    const std::string text = Output("pdftotext -f 2 -l 2 '" + pdf + "' -");
    EXPECT_NE(text.find("Zeile"), std::string::npos) << "page 2 holds report lines";
    EXPECT_NE(text.find(std::to_string(2) + "/" + std::to_string(counted)), std::string::npos) << text;
}

TEST_F(ReportPrintingTest, AShortReportPrintsOnePage)
{
    // Three texts make 3 + 2 * 3 = 9 lines, far less than a page, so this covers the lower end of
    // the count.
    CBericht_Vorschau_Dialog* pForm = OpenPreviewOf(3);
    ASSERT_NE(pForm, nullptr);
    const std::string pdf = PrintToPdf(pForm, "report_short");
    EXPECT_EQ(pForm->GetReport()->GetTotalPages(), 1);
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
}

TEST_F(ReportPrintingTest, ThePreviewCommandShowsTheCountedPages)
{
    CBericht_Vorschau_Dialog* pForm = OpenPreviewOf(200);
    ASSERT_NE(pForm, nullptr);
    wxPrintFactory::SetPrintFactory(new wxNativePrintFactory); // the toolkit's from now on
    SendCommand(pForm, ID_FILE_PRINT_PREVIEW);
    PumpFor(200);
    // The project window is in the list of top level windows too, so the preview's frame is picked
    // out by its type.
    wxPreviewFrame* pPreviewFrame = nullptr;
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pFound = dynamic_cast<wxPreviewFrame*>(pWindow))
            pPreviewFrame = pFound;
    ASSERT_NE(pPreviewFrame, nullptr);
    ASSERT_NE(pPreviewFrame->GetControlBar(), nullptr);
    wxPrintPreviewBase* pPreview = pPreviewFrame->GetControlBar()->GetPrintPreview();
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->GetMaxPage(), pForm->GetReport()->GetTotalPages());
    EXPECT_GE(pPreview->GetMaxPage(), 3);
    // Forced, so that the close cannot be vetoed. wx deletes top level windows later from the
    // event loop, hence the pumping before the fixture takes its own window down.
    pPreviewFrame->Close(true);
    PumpFor(100);
}
} // namespace
