/*
 * Works the running options dialog as a user would and looks at its layout, its controls and the
 * moment at which each setting changes. RunOptionsDialog runs a list of steps, and events queued
 * in one step are handled before the next, so a test that needs the effect of a press or click
 * checks it in a later step. Most settings change after OK, while the separator picked from its
 * list and the two office switches change at once. Tests that install a top window, a scan switch
 * or a model list function remove it again, because these are shared by the process.
 */
#include "OptionsDialogHarness.h"

#include "options/ContiguousScanSwitch.h"
#include "options/OllamaListModelsSeam.h"
#include "options/ui/InstallOptionsDialog.h"
#include "options/ui/OptionsDialogPages.h"
#include "options/ui/VerticalIconTabCtrl.h"
#include "platform/MessageBox.h"
#include "platform/RegisteredNames.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/MemoEdit.h"
#include "ui/controls/NumEdit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <set>

namespace
{
// Reads a control's text as the user sees it: the value of an entry field or combo box, otherwise
// the label. The id must exist in the dialog.
wxString Text(wxWindow* pDialog, int nId)
{
    if (auto* pEntry = dynamic_cast<wxTextEntry*>(pDialog->FindWindow(nId)))
        return pEntry->GetValue();
    return pDialog->FindWindow(nId)->GetLabel();
}

// The zero-based position of the chosen entry, or wxNOT_FOUND (-1) when none is chosen.
int Selection(wxWindow* pDialog, int nId)
{
    return dynamic_cast<wxItemContainer*>(pDialog->FindWindow(nId))->GetSelection();
}

// nIndex must be a valid position; wxNOT_FOUND would turn into a huge number in the cast to
// unsigned.
wxString Entry(wxWindow* pDialog, int nId, int nIndex)
{
    return dynamic_cast<wxItemContainer*>(pDialog->FindWindow(nId))->GetString(static_cast<unsigned>(nIndex));
}

TEST(OptionsDialog, OpensOnTheFirstPageWithTheSettingsCentredInTheWorkArea)
{
    auto* pMain = new wxFrame(nullptr, wxID_ANY, wxT("main"), wxPoint(40, 30), wxSize(1000, 760)); // destroyed below
    pMain->Show();
    // The dialog is created without a parent, so the frame is made known as the application's top
    // window for it to be centred on.
    wxTheApp->SetTopWindow(pMain);
    COptions options;
    options.SetE_Mail_Adresse__zum_Senden_(L"post@example.org");
    options.SetSprache(1);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    const int result = RunOptionsDialog(dialog, {[&] {
        EXPECT_EQ(dialog.GetTabCtrl()->GetCurSel(), 0);
        EXPECT_EQ(dialog.GetTabCtrl()->GetItemText(0), CString(L"Allgemein"));
        EXPECT_EQ(Text(&dialog, 1007), wxT("post@example.org"));
        EXPECT_EQ(Selection(&dialog, 1001), 1);
        EXPECT_TRUE(dialog.FindWindow(1007)->IsShown());
        EXPECT_EQ(dialog.GetClientSize(), wxSize(860, 620));
        const wxRect work = wxDisplay(0u).GetClientArea();
        EXPECT_TRUE(work.Contains(dialog.GetRect())) << work.width << " x " << work.height;
        const wxRect own = dialog.GetRect();
        const wxRect main = pMain->GetRect();
        // Halving an odd width or height drops half a pixel, so the two middles may differ by one.
        EXPECT_NEAR(own.x + own.width / 2, main.x + main.width / 2, 1);
        EXPECT_NEAR(own.y + own.height / 2, main.y + main.height / 2, 1);
        PressButton(&dialog, OptionsCancelButton);
    }});
    EXPECT_EQ(result, IDCANCEL);
    // The application must not keep a pointer to the frame once it is gone, so it is cleared
    // first. Destroy only schedules the deletion of a top-level window; running the pending events
    // lets it happen before the next test.
    wxTheApp->SetTopWindow(nullptr);
    pMain->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST(OptionsDialog, EachPageShowsExactlyItsControls)
{
    COptions options;
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    std::vector<std::function<void()>> steps;
    // One step for each page, so the events of a page change are handled before the next page is
    // chosen. nPage is captured by value because the steps run after this loop has ended.
    for (int nPage = 0; nPage < OptionsPageCount; ++nPage)
        steps.push_back([&dialog, nPage] {
            SelectPage(dialog, nPage);
            const std::vector<int>& own = OptionsPageControlIds(nPage);
            // Membership in this set decides, not the page a control is listed under, so a control
            // that belongs to several pages is expected on each of them.
            const std::set<int> shown(own.begin(), own.end());
            for (int other = 0; other < OptionsPageCount; ++other)
                for (int nId : OptionsPageControlIds(other))
                    EXPECT_EQ(dialog.FindWindow(nId)->IsShown(), shown.count(nId) == 1)
                        << "page " << nPage << ", control " << nId;
            // These controls exist in the dialog but must stay invisible on whichever page is
            // open.
            for (int nId : OptionsHiddenControlIds())
                EXPECT_FALSE(dialog.FindWindow(nId)->IsShown()) << nId;
        });
    steps.push_back([&] { PressButton(&dialog, OptionsCancelButton); });
    RunOptionsDialog(dialog, steps);
}

TEST(OptionsDialog, UsesTheProgramsOwnControls)
{
    COptions options;
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog, {[&] {
        // The casts also accept derived classes; what they rule out is a plain toolkit control
        // under one of these ids.
        for (int nId : {1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1047, 1048, 1049, 1050, 1051, 1052, 1053,
                        1054, 1067, 1068, 1069, 1070, 1071, 1075, 1122, 1123})
            EXPECT_NE(dynamic_cast<CCheckBox*>(dialog.FindWindow(nId)), nullptr) << nId;
        // The two boxes below the scan are the toolkit's plain ones.
        for (int nId : {1114, 1115})
            EXPECT_NE(dynamic_cast<wxCheckBox*>(dialog.FindWindow(nId)), nullptr) << nId;
        auto* pReportSize = dynamic_cast<CNumEdit*>(dialog.FindWindow(1019));
        auto* pDialogFont = dynamic_cast<CNumEdit*>(dialog.FindWindow(1022));
        ASSERT_NE(pReportSize, nullptr);
        ASSERT_NE(pDialogFont, nullptr);
        // The report size is a whole number, while the dialog font is a percentage with two
        // decimals.
        EXPECT_EQ(pReportSize->GetDecimals(), 0);
        EXPECT_EQ(pDialogFont->GetDecimals(), 2);
        for (int nId : {1007, 1025, 1028, 1031, 1034, 1037, 1042, 1045, 1073, 1085, 1087, 1093})
            EXPECT_NE(dynamic_cast<CNotifyChangeEdit*>(dialog.FindWindow(nId)), nullptr) << nId;
        for (int nId : {1062, 1064})
            EXPECT_NE(dynamic_cast<CMemoEdit*>(dialog.FindWindow(nId)), nullptr) << nId;
        PressButton(&dialog, OptionsCancelButton);
    }});
}

TEST(OptionsDialog, ListsHoldTheirEntriesAndStoredIndexesComeBack)
{
    COptions options;
    // One past the last of the three entries (0 to 2), to see what becomes of a stored index that
    // has no entry.
    options.SetSprache(3);
    options.SetSpeichern_als(1);
    options.SetGraustufen_Speichern_als(1);
    options.SetFarbe_Speichern_als(3);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog, {[&] {
        auto* pLanguage = dynamic_cast<wxItemContainer*>(dialog.FindWindow(1001));
        ASSERT_EQ(pLanguage->GetCount(), 3u);
        EXPECT_EQ(pLanguage->GetString(0), wxT("Deutsch"));
        EXPECT_EQ(pLanguage->GetString(1), wxT("English"));
        EXPECT_EQ(pLanguage->GetString(2), wxT("Francais"));
        EXPECT_EQ(pLanguage->GetSelection(), wxNOT_FOUND);
        // Compares the text behind the stored index and not the index alone, because the lists
        // differ: index 1 is PDF in 1056 but TIF in 1058.
        EXPECT_EQ(Entry(&dialog, 1056, Selection(&dialog, 1056)), wxT("PDF-Datei"));
        EXPECT_EQ(Entry(&dialog, 1058, Selection(&dialog, 1058)), wxT("TIF-Datei"));
        EXPECT_EQ(Entry(&dialog, 1060, Selection(&dialog, 1060)), wxT("PNG-Datei"));
        EXPECT_EQ(Entry(&dialog, 1005, 0), wxT("E-Mail-Programm")) << "the mail program that xdg-email starts";
        EXPECT_EQ(Entry(&dialog, 1005, 1), wxT("Outlook"));
        PressButton(&dialog, OptionsOkButton);
    }});
    EXPECT_EQ(options.GetSpeichern_als(), 1);
    EXPECT_EQ(options.GetGraustufen_Speichern_als(), 1);
    EXPECT_EQ(options.GetFarbe_Speichern_als(), 3);
    // The 3 selected nothing, and OK stores that missing selection as -1.
    EXPECT_EQ(options.GetSprache(), -1);
}

// A main window that counts the requests to update the document. They arrive as menu events whose
// id is the number registered for the message name; the same name gives the same number, so sender
// and listener agree without a shared constant. Other menu events are not counted.
class UpdateDocumentListener : public wxFrame
{
public:
    UpdateDocumentListener() : wxFrame(nullptr, wxID_ANY, wxT("main"), wxPoint(100, 80), wxSize(900, 700))
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            if (event.GetId() == static_cast<int>(RegisterWindowMessageW(L"KELMOUPDATEDOCUMENT")))
                ++m_nUpdates;
        });
    }
    int m_nUpdates = 0;
};

TEST(OptionsDialog, PickingTheSeparatorTakesEffectAtOnceAndStaysAfterCancel)
{
    auto* pMain = new UpdateDocumentListener; // destroyed below
    wxTheApp->SetTopWindow(pMain);
    COptions options;
    options.SetDezimaltrennzeichen(L",");
    options.SetBearbeiter(L"Alt");
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    const int result = RunOptionsDialog(dialog, {[&] {
                                                     auto* pCombo = dynamic_cast<wxComboBox*>(dialog.FindWindow(1003));
                                                     // SetSelection changes the box without sending an
                                                     // event, so the event of a real pick is built and
                                                     // sent by hand below.
                                                     pCombo->SetSelection(1);
                                                     wxCommandEvent pick(wxEVT_COMBOBOX, 1003);
                                                     pick.SetEventObject(pCombo);
                                                     pCombo->ProcessWindowEvent(pick);
                                                     // ProcessWindowEvent runs the handlers before it
                                                     // returns, so the new separator is already in the
                                                     // settings while the dialog is still open.
                                                     EXPECT_EQ(options.GetDezimaltrennzeichen(), CString(L"."));
                                                     // An ordinary field changed in the same dialog, as a
                                                     // contrast: Cancel must drop this one while the
                                                     // separator stays.
                                                     TypeText(&dialog, 1042, wxT("Neu"));
                                                 },
                                                 [&] { PressButton(&dialog, OptionsCancelButton); }});
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(options.GetDezimaltrennzeichen(), CString(L"."));
    EXPECT_EQ(options.GetBearbeiter(), CString(L"Alt"));
    // Lets a notice that is still queued reach the frame before the updates are counted.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(pMain->m_nUpdates, 1);
    wxTheApp->SetTopWindow(nullptr);
    pMain->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST(OptionsDialog, TypingTheSeparatorTakesEffectOnlyAtOk)
{
    COptions options;
    options.SetDezimaltrennzeichen(L",");
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog, {[&] {
        // Typing sends a text event and not the event of a pick, so the separator in the settings
        // has to stay as it was.
        TypeText(&dialog, 1003, wxT(";"));
        // Both presses are queued and are handled in this order once the step has returned.
        PressButton(&dialog, 1000);
        EXPECT_EQ(options.GetDezimaltrennzeichen(), CString(L","));
        PressButton(&dialog, OptionsOkButton);
    }});
    EXPECT_EQ(options.GetDezimaltrennzeichen(), CString(L";"));
}

TEST(OptionsDialog, ClearingTheOfficeSwitchesGreysTheirControlsKeepingTheirState)
{
    COptions options;
    options.SetMicrosoft_Office_fur_Preview_konvertieren(1);
    options.SetLibreOffice_Dokumente_konvertieren(1);
    options.SetWord_Dokumente_fur_Preview_konvertieren(1);
    options.SetExcel_Dokumente_fur_Preview_konvertieren(0);
    options.SetOutlook_Msg_Dateien_fur_Preview_konvertieren(1);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    const int result = RunOptionsDialog(dialog, {[&] {
                                                     // Both switches start on, so the controls below them
                                                     // are enabled before the clicks.
                                                     SelectPage(dialog, OptionsPageKonvertierung);
                                                     EXPECT_TRUE(dialog.FindWindow(1068)->IsEnabled());
                                                     ClickCheck(&dialog, 1067, false);
                                                     ClickCheck(&dialog, 1071, false);
                                                 },
                                                 [&] {
                                                     // Checked in a step of its own, after the events of
                                                     // the two clicks have been handled.
                                                     for (int nId : {1068, 1069, 1070, 1072, 1073, 1074})
                                                         EXPECT_FALSE(dialog.FindWindow(nId)->IsEnabled()) << nId;
                                                     EXPECT_EQ(options.GetMicrosoft_Office_fur_Preview_konvertieren(), 0);
                                                     EXPECT_EQ(options.GetLibreOffice_Dokumente_konvertieren(), 0);
                                                     // ClickCheck works the box directly, so its state
                                                     // can be changed although it is greyed. The change
                                                     // must be lost with Cancel.
                                                     ClickCheck(&dialog, 1070, false);
                                                     PressButton(&dialog, OptionsCancelButton);
                                                 }});
    EXPECT_EQ(result, IDCANCEL);
    // The two switches took effect at once; the boxes below them wait for OK.
    EXPECT_EQ(options.GetMicrosoft_Office_fur_Preview_konvertieren(), 0);
    EXPECT_EQ(options.GetLibreOffice_Dokumente_konvertieren(), 0);
    EXPECT_EQ(options.GetOutlook_Msg_Dateien_fur_Preview_konvertieren(), 1);

    // A new dialog on the same settings shows how it opens when both switches are already off.
    COptions_Dialog second;
    second.SetOptions(&options);
    RunOptionsDialog(second, {[&] {
        EXPECT_FALSE(second.FindWindow(1068)->IsEnabled());
        // Greyed but still ticked: the switch takes away the access to the box, not its stored
        // value.
        EXPECT_EQ(dynamic_cast<CCheckBox*>(second.FindWindow(1068))->GetCheck(), 1);
        ClickCheck(&second, 1070, false);
        PressButton(&second, OptionsOkButton);
    }});
    // OK stores the greyed boxes too: Word keeps its 1, and Outlook gets the 0 that was just
    // clicked.
    EXPECT_EQ(options.GetWord_Dokumente_fur_Preview_konvertieren(), 1);
    EXPECT_EQ(options.GetOutlook_Msg_Dateien_fur_Preview_konvertieren(), 0);
}

TEST(OptionsDialog, ReportFontSizeThatIsNoWholeNumberKeepsTheDialogOpen)
{
    COptions options;
    options.SetSchriftgrose_Berichtvorschau(10);
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    // Must exist before the dialog runs, since it records the message boxes that the second step
    // counts.
    ScopedMessageBoxScript boxes;
    const int result = RunOptionsDialog(dialog, {[&] {
                                                     TypeText(&dialog, 1019, wxT("12,5"));
                                                     PressButton(&dialog, OptionsOkButton);
                                                 },
                                                 [&] {
                                                     // The press of OK was handled between the steps. The
                                                     // dialog is still open with exactly one message, so
                                                     // the entry was refused and OK did not end it.
                                                     EXPECT_TRUE(dialog.IsShown());
                                                     ASSERT_EQ(boxes.Shown().size(), 1u);
                                                     EXPECT_EQ(boxes.Shown()[0], CString(L"Enter an integer."));
                                                     PressButton(&dialog, OptionsCancelButton);
                                                 }});
    EXPECT_EQ(result, IDCANCEL);
    // Neither 12 nor 13: the refused entry leaves no rounded value behind.
    EXPECT_EQ(options.GetSchriftgrose_Berichtvorschau(), 10);
}

// Stands where the scanning part would be: a test chooses whether a scan group is open and then
// reads which mode was set and how often.
class FakeScanSwitch : public IContiguousScanSwitch
{
public:
    bool IsScanGroupOpen() const override { return m_bOpen; }
    void SetContiguousScan(bool on) override
    {
        m_bOn = on;
        ++m_nSets;
    }
    bool m_bOpen = false;
    // Starts as true, so that a call with false leaves a visible change.
    bool m_bOn = true;
    // Counts the calls, because the final mode alone cannot show whether the switch was set at
    // all.
    int m_nSets = 0;
};

TEST(OptionsDialog, OkSetsTheScanModeOnlyWhileNoScanGroupIsOpen)
{
    for (const bool open : {false, true})
    {
        FakeScanSwitch scanSwitch;
        SetContiguousScanSwitch(&scanSwitch);
        scanSwitch.m_bOpen = open;
        COptions options;
        options.SetZusammenhaengendScannenDefault(1);
        COptions_Dialog dialog;
        dialog.SetOptions(&options);
        RunOptionsDialog(dialog, {[&] {
            ClickCheck(&dialog, 1122, false);
            PressButton(&dialog, OptionsOkButton);
        }});
        EXPECT_EQ(dialog.GetResult(), IDOK);
        // The setting is stored in both runs; an open scan group holds back only the switch of the
        // running mode.
        EXPECT_EQ(options.GetZusammenhaengendScannenDefault(), 0);
        EXPECT_EQ(scanSwitch.m_nSets, open ? 0 : 1) << open;
        // Closed group: one call with false, so m_bOn ends as false. Open group: no call, so it
        // keeps its true. In both runs it equals open.
        EXPECT_EQ(scanSwitch.m_bOn, open) << open;
        // The registered pointer refers to a local object, so it has to be cleared before the
        // round ends.
        SetContiguousScanSwitch(nullptr);
    }
}

TEST(OptionsDialog, ShowDialogStoresOnlyAfterOk)
{
    COptions options;
    options.SetBearbeiter(L"Alt");
    std::vector<std::function<void()>> steps{[&] {
        // ShowDialog creates the dialog itself, so the test holds no reference to it and searches
        // the shown top-level windows. The active window is the fallback if the search finds none.
        wxWindow* pDialog = wxGetActiveWindow();
        for (wxWindow* pTop : wxTopLevelWindows)
            if (dynamic_cast<COptions_Dialog*>(pTop) != nullptr && pTop->IsShown())
                pDialog = pTop;
        ASSERT_NE(pDialog, nullptr);
        TypeText(pDialog, 1042, wxT("Neu"));
        PressButton(pDialog, OptionsOkButton);
    }};
    // The script has to be set up before ShowDialog, which does not return until the dialog has
    // ended.
    CModalScript script(steps, [] {
        for (wxWindow* pTop : wxTopLevelWindows)
            pTop->Hide();
    });
    InstallOptionsDialog();
    EXPECT_TRUE(options.ShowDialog());
    EXPECT_EQ(options.GetBearbeiter(), CString(L"Neu"));
}

TEST(OptionsDialog, AiPageShowsTheStoredModelAndLoadsTheServersList)
{
    COptions options;
    options.SetKiOllamaModel(L"llama3:8b");
    // Answers in place of a server, with two models of which the stored one is the second.
    SetOllamaListModelsFunction([](CStringArray& models, CString&) {
        models.Add(L"mistral:7b");
        models.Add(L"llama3:8b");
        return true;
    });
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog, {[&] {
        SelectPage(dialog, 7);
        EXPECT_EQ(Text(&dialog, 1092), wxT("KI-Prompt-Verzeichnis"));
        auto* pModel = dynamic_cast<wxComboBox*>(dialog.FindWindow(1111));
        // Before the list is loaded, the box holds just the stored model, so the setting can be
        // shown without asking the server.
        ASSERT_EQ(pModel->GetCount(), 1u);
        EXPECT_EQ(pModel->GetString(0), wxT("llama3:8b"));
        // The closed box stays one line high; its list opens below it.
        EXPECT_LT(pModel->GetSize().y, 60);
        // Asks for the model list. The press is queued, so its result is looked at in the next
        // step.
        PressButton(&dialog, 1112);
    },
                              [&] {
                                  auto* pModel = dynamic_cast<wxComboBox*>(dialog.FindWindow(1111));
                                  ASSERT_EQ(pModel->GetCount(), 2u);
                                  EXPECT_EQ(pModel->GetString(0), wxT("mistral:7b"));
                                  // Loading replaces the entries, but the stored model must stay
                                  // chosen although another one now stands first.
                                  EXPECT_EQ(pModel->GetValue(), wxT("llama3:8b"));
                                  EXPECT_EQ(dialog.GetAiCheckState(), 1);
                                  PressButton(&dialog, OptionsCancelButton);
                              }});
    // An empty function removes the answer above, so that later tests do not get its two models.
    SetOllamaListModelsFunction({});
}

TEST(OptionsDialog, EnteringTheToolPagesRunsTheirQuickChecks)
{
    COptions options;
    options.SetLibreOffice_Dokumente_konvertieren(1);
    // Paths that do not exist make both quick checks fail without starting a program.
    options.SetLibreOffice(CFilename(L"/nonexistent/soffice"));
    options.Settesseract(CFilename(L"/nonexistent/tesseract"));
    COptions_Dialog dialog;
    dialog.SetOptions(&options);
    RunOptionsDialog(dialog, {[&] {
        auto* pStatus = dynamic_cast<wxStaticText*>(dialog.FindWindow(1101));
        // The colour before a check has run; it must differ from the red of a failed check, tested
        // below.
        EXPECT_EQ(pStatus->GetForegroundColour(), wxColour(157, 93, 0));
        EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow(1103))->GetForegroundColour(), wxColour(157, 93, 0));
        EXPECT_EQ(dynamic_cast<wxStaticText*>(dialog.FindWindow(1113))->GetForegroundColour(), wxColour(157, 93, 0));
        // The second round shows that the check runs on each entry to a page and not just on the
        // first.
        for (int round = 0; round < 2; ++round)
        {
            SelectPage(dialog, OptionsPageKonvertierung);
            EXPECT_TRUE(pStatus->GetLabel().Contains(wxT("/nonexistent/soffice"))) << pStatus->GetLabel();
            // -1 is the state of a failed check, and the red text below belongs to it.
            EXPECT_EQ(dialog.GetConversionCheckState(), -1);
            EXPECT_EQ(pStatus->GetForegroundColour(), wxColour(180, 32, 32));
            // The path is emptied here and typed again while the other page is open, so the second
            // round enters with a typed path and not the one loaded from the settings.
            TypeText(&dialog, 1073, wxT(""));
            SelectPage(dialog, OptionsPageTexterkennung);
            EXPECT_TRUE(Text(&dialog, 1103).Contains(wxT("/nonexistent/tesseract"))) << Text(&dialog, 1103);
            TypeText(&dialog, 1073, wxT("/nonexistent/soffice"));
        }
        PressButton(&dialog, OptionsCancelButton);
    }});
}
} // namespace
