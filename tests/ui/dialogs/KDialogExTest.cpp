// The dialog base: its own modal loop, its results, the main window it disables and the
// layout it asks for with command 9999. Every dialog is ended by the test's script.
#include "support/ModalScript.h"

#include "platform/MessageBox.h"
#include "ui/dialogs/KDialogEx.h"
#include "ui/dialogs/WindowCommands.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <vector>

namespace
{
// A dialog with OK and Cancel buttons that writes down what happens to it.
class CTestDialog : public CKDialogEx
{
public:
    // Passing false makes CreateTemplateControls return FALSE, which is how a test reaches the
    // failure path of DoModal.
    explicit CTestDialog(bool controlsCanBeMade = true)
        : CKDialogEx(4711), m_controlsCanBeMade(controlsCanBeMade)
    {
        SetTemplateFrame(CString(L"Test"), wxSize(300, 200), true);
        // The handler does not call Skip, so a size event ends here and handlers tried later do
        // not see it. Both vectors grow together, so the first entry of m_sizes belongs to the
        // first "size" in the log.
        Bind(wxEVT_SIZE,
             [this](wxSizeEvent& event)
             {
                 m_sizes.push_back(event.GetSize());
                 m_log.push_back(L"size");
             });
    }

    // The entry depends on IsShown at the moment of the call, so the log also tells whether
    // loading came before showing.
    void LoadParameters() override { m_log.push_back(IsShown() ? L"load shown" : L"load"); }

    wxButton* m_pOk = nullptr;
    wxButton* m_pCancel = nullptr;
    std::vector<wxSize> m_sizes;
    std::vector<CString> m_log;

protected:
    BOOL CreateTemplateControls() override
    {
        // Both button pointers stay null on this path, so a step that clicks them must not run.
        if (!m_controlsCanBeMade)
            return FALSE;
        m_pOk = new wxButton(this, IDOK, wxT("OK"));
        m_pCancel = new wxButton(this, IDCANCEL, wxT("Abbrechen"));
        return TRUE;
    }
    BOOL OnInitDialog() override
    {
        // Logged ahead of the base call, so anything the base class triggers from there lands
        // after "init".
        m_log.push_back(L"init");
        return CKDialogEx::OnInitDialog();
    }

private:
    bool m_controlsCanBeMade;
};

// ProcessEvent runs the handlers before it returns. A command event climbs from the button to its
// parents, so the dialog gets it as it would a real click.
void Click(wxButton* pButton)
{
    wxCommandEvent click(wxEVT_BUTTON, pButton->GetId());
    click.SetEventObject(pButton);
    pButton->GetEventHandler()->ProcessEvent(click);
}

// A char hook event also climbs from the window it is sent to, so a child of the dialog will do as
// the target.
void PressEscape(wxWindow* pWnd)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(pWnd);
    pWnd->GetEventHandler()->ProcessEvent(key);
}

class KDialogExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pMain = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
        m_pMain->Show();
        wxTheApp->SetTopWindow(m_pMain);
    }
    void TearDown() override
    {
        // Cleared before the delete, so the application does not keep a pointer to a dead frame.
        wxTheApp->SetTopWindow(nullptr);
        delete m_pMain;
    }

    // DoModal blocks until the dialog ends, so the script has to exist before the call, and its
    // steps run inside the modal loop. The second closure hides the dialog, which gives result 0,
    // so such an ending cannot pass for OK (1) or Cancel (2).
    int RunScripted(CTestDialog& dialog, std::vector<std::function<void()>> steps)
    {
        CModalScript script(std::move(steps), [&dialog] { dialog.Hide(); });
        const int result = dialog.DoModal();
        EXPECT_TRUE(script.Finished());
        return result;
    }

    wxFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(KDialogExTest, OkGivesOneAndTheMainWindowIsDisabledMeanwhile)
{
    // Both flags start at the opposite of what is expected, so a step that never runs fails the
    // test.
    CTestDialog dialog;
    bool mainEnabledWhileOpen = true;
    bool shownWhileOpen = false;
    const int result = RunScripted(dialog, {[&]
                                            {
                                                mainEnabledWhileOpen = m_pMain->IsEnabled();
                                                shownWhileOpen = dialog.IsShown();
                                                Click(dialog.m_pOk);
                                            }});
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(mainEnabledWhileOpen);
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_TRUE(m_pMain->IsEnabled());
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(KDialogExTest, CancelAndEscapeGiveTwo)
{
    CTestDialog cancelled;
    EXPECT_EQ(RunScripted(cancelled, {[&] { Click(cancelled.m_pCancel); }}), 2);

    CTestDialog escaped;
    // The key goes to the OK button, yet the result must be 2: the dialog decides on Escape, not
    // the control that receives it.
    EXPECT_EQ(RunScripted(escaped, {[&] { PressEscape(escaped.m_pOk); }}), 2);
    EXPECT_TRUE(m_pMain->IsEnabled());
}

TEST_F(KDialogExTest, DialogHiddenByOtherCodeGivesZero)
{
    CTestDialog dialog;
    EXPECT_EQ(RunScripted(dialog, {[&] { dialog.Hide(); }}), 0);
    EXPECT_TRUE(m_pMain->IsEnabled());
}

TEST_F(KDialogExTest, FailedCreationGivesMinusOneAndLeavesTheMainWindowEnabled)
{
    CTestDialog dialog(false);
    // Called without a script, because no modal loop may start here: DoModal has to come back by
    // itself.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(m_pMain->IsEnabled());
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(KDialogExTest, WithoutAMainWindowNothingIsDisabled)
{
    // With no top window set, wxWidgets falls back to the first top-level window in its list, so
    // the frame must really be gone. The dialog itself may then be that fallback, which is why the
    // test checks that it stays enabled.
    wxTheApp->SetTopWindow(nullptr);
    m_pMain->Hide();
    wxFrame* pOther = m_pMain;
    m_pMain = nullptr;
    delete pOther;

    CTestDialog dialog;
    bool dialogEnabled = false;
    EXPECT_EQ(RunScripted(dialog, {[&]
                                   {
                                       dialogEnabled = dialog.IsEnabled();
                                       Click(dialog.m_pOk);
                                   }}),
              1);
    EXPECT_TRUE(dialogEnabled);
    // TearDown deletes whatever m_pMain holds, so this frame is freed there.
    m_pMain = new wxFrame(nullptr, wxID_ANY, wxT("ORVA"));
}

TEST_F(KDialogExTest, ParametersAreLoadedAfterInitAndTheLayoutRunsBeforeShowing)
{
    CTestDialog dialog;
    RunScripted(dialog, {[&] { Click(dialog.m_pOk); }});
    // An assertion that stops the test, since the lines below index the log. More entries may
    // follow, as showing can cause further size events.
    ASSERT_GE(dialog.m_log.size(), 3u);
    EXPECT_EQ(dialog.m_log[0], CString(L"init"));
    EXPECT_EQ(dialog.m_log[1], CString(L"load"));
    EXPECT_EQ(dialog.m_log[2], CString(L"size"));
    EXPECT_EQ(dialog.m_sizes.front(), dialog.GetClientSize());
}

TEST_F(KDialogExTest, LayoutCommandQueuesOneSizeEventOfZeroByZero)
{
    CTestDialog dialog;
    auto zeroSizes = [&dialog]
    {
        int count = 0;
        for (const wxSize& size : dialog.m_sizes)
            count += size == wxSize(0, 0) ? 1 : 0;
        return count;
    };
    // No count can be -1, so a first step that did not run is noticed.
    int sentAtOnce = -1;
    RunScripted(dialog, {[&]
                         {
                             // The count is read right after SendCommand returns and must still be
                             // 0. The second step runs later in the loop and finds exactly 1. The
                             // size 0 by 0 tells the requested layout from ordinary size events.
                             SendCommand(&dialog, LayoutRequestCommand);
                             sentAtOnce = zeroSizes();
                         },
                         [&]
                         {
                             EXPECT_EQ(zeroSizes(), 1);
                             Click(dialog.m_pOk);
                         }});
    EXPECT_EQ(sentAtOnce, 0); // queued, not sent
}
