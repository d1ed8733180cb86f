// Every page of the options dialog and the error window as the screen shows them: each
// is saved as a PNG in the build folder for a reviewer to look at, and the layout check
// finds no overlapping, cut or misplaced control on it. Laid out with the stated sizes
// alone, as they were made for another platform's controls, the check finds the faults.
#include "../OptionsDialogHarness.h"
#include "ScreenCapture.h"
#include "support/ControlLayoutCheck.h"
#include "support/ModalScript.h"
#include "ui/layout/ScopedBestSize.h"

#include "options/ui/OptionsDialogPages.h"
#include "ui/dialogs/FehlerFenster.h"
#include "ui/dialogs/FehlerFensterDialog.h"

#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
const char* const kPageFiles[OptionsPageCount] = {"allgemein",     "ansicht",       "verzeichnis", "erfassen",
                                                  "dateiformate",  "konvertierung", "texterkennung", "ki"};

// The white page right of the tab strip, as the dialog paints it.
wxRect PageArea(COptions_Dialog& dialog)
{
    wxRect page = dialog.GetTabCtrl()->GetRect();
    page.x += 208;
    page.width -= 208;
    return page;
}

// The page's controls inside the page, and the button row inside the client area.
std::vector<std::string> CheckPage(COptions_Dialog& dialog)
{
    wxWindow* pCancel = dialog.FindWindow(OptionsCancelButton);
    wxWindow* pOk = dialog.FindWindow(OptionsOkButton);
    std::vector<std::string> findings =
        CControlLayoutCheck(&dialog).Inside(PageArea(dialog)).Without(dialog.GetTabCtrl()).Without(pCancel).Without(pOk).Findings();
    CControlLayoutCheck buttons(&dialog);
    buttons.Without(dialog.GetTabCtrl());
    for (wxWindow* pChild : dialog.GetChildren())
        if (pChild != pCancel && pChild != pOk)
            buttons.Without(pChild);
    for (const std::string& finding : buttons.Findings())
        findings.push_back(finding);
    return findings;
}

// Shows the pages in turn and returns the findings of each. Pictures are saved only of
// the first page shown: the screen keeps a dialog's first picture, so a page switched to
// later does not reach it, and each picture wants a dialog (and a test program run) of its own.
std::vector<std::vector<std::string>> WalkOptionsPages(const std::vector<int>& pages, bool savePicture)
{
    COptions options;
    options.SetLibreOffice_Dokumente_konvertieren(1);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    std::vector<std::vector<std::string>> findings(OptionsPageCount);
    std::vector<std::function<void()>> steps;
    for (int nPage : pages)
    {
        steps.push_back([&dialog, nPage] { SelectPage(dialog, nPage); });
        steps.push_back([&dialog] {
            wxTheApp->ProcessPendingEvents();
            dialog.Refresh();
            dialog.Update();
        });
        steps.push_back([&dialog, &findings, nPage, save = savePicture && nPage == pages.front()] {
            findings[nPage] = CheckPage(dialog);
            if (save)
                CaptureClient(&dialog).SaveFile(wxString::Format(wxT("options-page-%s.png"), kPageFiles[nPage]),
                                                wxBITMAP_TYPE_PNG);
        });
    }
    steps.push_back([&dialog] { PressButton(&dialog, OptionsCancelButton); });
    RunOptionsDialog(dialog, std::move(steps));
    return findings;
}

std::vector<std::string> WalkErrorWindow(bool savePicture)
{
    CFehlerFenster record;
    record.SetMessageText(L"Die Datei \"/home/anna/Dokumente/Rechnung 2026-03.pdf\" konnte nicht verschoben werden.");
    record.SetCaptionText(L"Fehlermeldung");
    record.SetTimeText(L"10.06.2026 10:30:00");
    CFehlerFenster_Dialog dialog(&record);
    std::vector<std::string> findings;
    CModalScript script({[] { wxTheApp->ProcessPendingEvents(); },
                         [&] {
                             dialog.Refresh();
                             dialog.Update();
                         },
                         [&] {
                             findings = CControlLayoutCheck(&dialog).Findings();
                             if (savePicture)
                                 CaptureClient(&dialog).SaveFile(wxT("error-window.png"), wxBITMAP_TYPE_PNG);
                             wxQueueEvent(dialog.GetEventHandler(),
                                          new wxCommandEvent(wxEVT_BUTTON, CFehlerFenster_Dialog::OkButtonId));
                         }},
                        [&dialog] { dialog.Hide(); });
    dialog.DoModal();
    EXPECT_TRUE(script.Finished());
    return findings;
}

bool AnyContains(const std::vector<std::string>& findings, const std::string& part)
{
    return std::any_of(findings.begin(), findings.end(),
                       [&part](const std::string& finding) { return finding.find(part) != std::string::npos; });
}

class OptionsPageLayout : public ::testing::TestWithParam<int>
{
};

TEST_P(OptionsPageLayout, ShowsItsControlsWhole)
{
    const int nPage = GetParam();
    const auto findings = WalkOptionsPages({nPage}, true);
    EXPECT_TRUE(findings[nPage].empty()) << kPageFiles[nPage] << ":\n" << ListFindings(findings[nPage]);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, OptionsPageLayout, ::testing::Range(0, OptionsPageCount),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(kPageFiles[info.param]); });

TEST(ControlLayoutRender, ErrorWindowShowsItsControlsWhole)
{
    const auto findings = WalkErrorWindow(true);
    EXPECT_TRUE(findings.empty()) << ListFindings(findings);
}

TEST(ControlLayoutRender, TheStatedSizesAloneLeaveRowsOverlappingAndTextsCut)
{
    const ScopedBestSize statedOnly{SIZE{0, 0}};
    std::vector<int> pages;
    for (int nPage = 0; nPage < OptionsPageCount; ++nPage)
        pages.push_back(nPage);
    const auto findings = WalkOptionsPages(pages, false);
    // The drop-downs are taller than their rows.
    EXPECT_TRUE(AnyContains(findings[0], "overlaps")) << ListFindings(findings[0]);
    EXPECT_TRUE(AnyContains(findings[3], "overlaps")) << ListFindings(findings[3]);
    EXPECT_TRUE(AnyContains(findings[OptionsPageKonvertierung], "1066 CTransparentStatic"))
        << ListFindings(findings[OptionsPageKonvertierung]);
    EXPECT_TRUE(AnyContains(findings[OptionsPageKonvertierung], "narrower than its text"))
        << ListFindings(findings[OptionsPageKonvertierung]);
    const auto errorWindow = WalkErrorWindow(false);
    EXPECT_TRUE(AnyContains(errorWindow, "lower than it needs")) << ListFindings(errorWindow);
}
} // namespace
