// An import of 5,000 records through the real progress window on a clock that passes
// two seconds between records: the window stays hidden until the first update, shows
// without taking the focus, and goes at the end; the main window is disabled only while
// the progress window shows, and input that comes before waits; Esc while the run pumps
// cancels it.
#include "../ImportRunSupport.h"

#include "../../options/ui/render/ScreenCapture.h"
#include "support/ControlLayoutCheck.h"

#include "platform/MessageBox.h"
#include "ui/dialogs/ProgressWnd.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <memory>
#include <string>

namespace
{
constexpr int RecordCount = 5000;

// The program's shell as far as the import asks it: the real progress window over the
// main window, made hidden.
class CWindowShell : public ITreeModelShell
{
public:
    CWindowShell() { SetTreeModelShell(this); }
    ~CWindowShell() override { SetTreeModelShell(nullptr); }
    CWindowShell(const CWindowShell&) = delete;
    CWindowShell& operator=(const CWindowShell&) = delete;

    void PostDocumentChanged() override {}
    std::unique_ptr<IProgressWindow> CreateHiddenProgressWindow(const CString& title) override
    {
        auto pProgress = std::make_unique<CProgressWnd>(wxTheApp->GetTopWindow(), title, FALSE, false);
        pWindow = pProgress->GetWindow();
        return pProgress;
    }

    wxWeakRef<wxDialog> pWindow;
};

std::u16string ManyRecords()
{
    std::u16string text;
    for (int i = 1; i <= RecordCount; ++i)
    {
        const std::string line = std::to_string(i) + ";Name " + std::to_string(i) + "\r\n";
        text.append(line.begin(), line.end());
    }
    return text;
}

class ImportProgressWindowTest : public ImportRunTest
{
protected:
    ImportProgressWindowTest()
    {
        if (wxWindow* pMain = wxTheApp->GetTopWindow())
            pMain->SetSize(0, 0, 1280, 800);
        WriteData(ManyRecords());
        m_pDefinition->SetDateiLoeschen(1);
        // The main window's timers keep its loop's rounds short; this one stands in.
        m_Ticker.Start(5);
    }
    ~ImportProgressWindowTest() override { wxTheApp->ProcessIdle(); }

    // Two seconds on for every record the component makes.
    void SetSecondsOfRecord(int record)
    {
        const int seconds = 2 * record;
        m_Clock.SetLocalNow({2024, 3, 1, seconds / 3600, seconds / 60 % 60, seconds % 60, 0});
    }
    bool Shown() const { return m_Shell.pWindow != nullptr && m_Shell.pWindow->IsShown(); }
    static bool MainWindowEnabled() { return wxTheApp->GetTopWindow()->IsEnabled(); }

    CWindowShell m_Shell;
    wxTimer m_Ticker;
};

TEST_F(ImportProgressWindowTest, TheWindowShowsAtTheFirstUpdateAndGoesAtTheEnd)
{
    std::vector<bool> shownAtRecord(RecordCount + 1, false);
    std::vector<bool> enabledAtRecord(RecordCount + 1, false);
    bool rendered = false;
    m_pReceiver->beforeNewEntry = [&](int record)
    {
        shownAtRecord[record] = Shown();
        enabledAtRecord[record] = MainWindowEnabled();
        if (record == 100 && !rendered)
        {
            rendered = true;
            ASSERT_TRUE(Shown());
            const std::vector<std::string> findings = CControlLayoutCheck(m_Shell.pWindow).Findings();
            EXPECT_TRUE(findings.empty()) << ListFindings(findings);
            EXPECT_TRUE(
                CaptureWindow(m_Shell.pWindow).SaveFile(wxT("import_progress.png"), wxBITMAP_TYPE_PNG));
        }
        SetSecondsOfRecord(record);
    };
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_EQ(m_pReceiver->Records()->GetSize(), RecordCount);
    // The time made while record 2 came is the first over two seconds.
    EXPECT_FALSE(shownAtRecord[1]);
    EXPECT_FALSE(shownAtRecord[2]);
    EXPECT_TRUE(shownAtRecord[3]);
    EXPECT_TRUE(shownAtRecord[RecordCount]);
    EXPECT_TRUE(enabledAtRecord[1]) << "no window is disabled behind a hidden progress window";
    EXPECT_TRUE(enabledAtRecord[2]);
    EXPECT_FALSE(enabledAtRecord[3]) << "disabled once the progress window shows";
    EXPECT_FALSE(enabledAtRecord[RecordCount]);
    EXPECT_TRUE(rendered);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_Shell.pWindow, nullptr) << "the window goes with the run";
    EXPECT_TRUE(MainWindowEnabled());
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(DataFileExists()) << "every record read";
}

TEST_F(ImportProgressWindowTest, AClickOnTheMainWindowBeforeTheProgressWindowShowsWaits)
{
    wxWindow* pMain = wxTheApp->GetTopWindow();
    std::vector<bool> shownAtClick;
    const auto onClick = [&](wxMouseEvent&) { shownAtClick.push_back(Shown()); };
    pMain->Bind(wxEVT_LEFT_DOWN, onClick);
    m_pReceiver->beforeNewEntry = [&](int record)
    {
        if (record == 1)
        {
            auto* pClick = new wxMouseEvent(wxEVT_LEFT_DOWN); // the queue's
            pClick->SetEventObject(pMain);
            wxQueueEvent(pMain->GetEventHandler(), pClick);
        }
        SetSecondsOfRecord(record);
    };
    WriteData(u"1;a\n2;b\n3;c\n4;d\n5;e\n");
    ScopedMessageBoxScript boxes;
    Import();
    wxTheApp->ProcessPendingEvents();
    pMain->Unbind(wxEVT_LEFT_DOWN, onClick);
    EXPECT_EQ(m_pReceiver->Records()->GetSize(), 5);
    EXPECT_EQ(shownAtClick, std::vector<bool>{true}) << "handled while the progress window was still hidden";
}

TEST_F(ImportProgressWindowTest, EscWhileTheRunPumpsCancelsItKeepsTheFileAndSaysNothing)
{
    m_pReceiver->beforeNewEntry = [&](int record)
    {
        SetSecondsOfRecord(record);
        if (record == 10 && m_Shell.pWindow != nullptr)
        {
            auto* pKey = new wxKeyEvent(wxEVT_CHAR_HOOK); // the queue's
            pKey->m_keyCode = WXK_ESCAPE;
            pKey->SetEventObject(m_Shell.pWindow);
            wxQueueEvent(m_Shell.pWindow->GetEventHandler(), pKey);
        }
    };
    ScopedMessageBoxScript boxes;
    Import();
    EXPECT_EQ(m_pReceiver->Records()->GetSize(), 10);
    EXPECT_EQ(Messages().back(), "CImport_End");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(DataFileExists());
}
} // namespace
