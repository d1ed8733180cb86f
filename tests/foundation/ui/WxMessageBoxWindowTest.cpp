#include "DialogCloser.h"

#include "foundation/ui/WxAdapters.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/msgdlg.h>

namespace
{
struct ButtonCase
{
    int gtkResponse;
    int expected;
};
} // namespace

// The read-only question of a deletion: Yes, No and Cancel with the question icon
// under the caption "Warning"; the seam answers the button the user chose.
TEST(WxMessageBoxWindow, QuestionWithCaptionAnswersTheChosenButton)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    const ButtonCase cases[] = {
        {kGtkResponseYes, IDYES},
        {kGtkResponseNo, IDNO},
        {kGtkResponseCancel, IDCANCEL},
    };
    for (const ButtonCase& c : cases)
    {
        CDialogCloser closer(
            [&](wxDialog& dialog)
            {
                RespondToNativeDialog(dialog, c.gtkResponse);
                return true;
            });
        const int answer = AfxMessageBox(L"brief.txt is read olny. Do you want delete it?", L"Warning",
                                         MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(answer, c.expected);
        ASSERT_TRUE(closer.WasClosedFromTheTimer());
        EXPECT_EQ(closer.OpenedCount(), 1);
        EXPECT_EQ(closer.Title(), wxString("Warning"));
        EXPECT_EQ(closer.Message(), wxString("brief.txt is read olny. Do you want delete it?"));
        EXPECT_EQ(closer.MessageStyle() & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        EXPECT_TRUE(closer.MessageStyle() & wxICON_QUESTION);
    }
}

TEST(WxMessageBoxWindow, OkBoxWithErrorIconUnderTheProgramsName)
{
    InstallWxAdapters();
    CScopedInteractiveMode interactive;
    CDialogCloser closer(
        [](wxDialog& dialog)
        {
            RespondToNativeDialog(dialog, kGtkResponseOk);
            return true;
        });
    EXPECT_EQ(AfxMessageBox(L"Testfall fehlgeschlagen: Ärger", MB_OK | MB_ICONERROR), IDOK);
    ASSERT_TRUE(closer.WasClosedFromTheTimer());
    EXPECT_EQ(closer.Title(), wxString("ORVA"));
    EXPECT_EQ(closer.Message(), wxString::FromUTF8("Testfall fehlgeschlagen: Ärger"));
    EXPECT_TRUE(closer.MessageStyle() & wxOK);
    EXPECT_TRUE(closer.MessageStyle() & wxICON_ERROR);
}
