// The about box through its parameter object: the title, the version and the build
// date, and what OK and the close box answer.
#include "../../../folders/ui/DialogTestSupport.h"

#include "app/Aboutbox.h"
#include "shell/ProgramVersion.h"
#include "app/ui/Aboutbox_Dialog.h"

#include <wx/textctrl.h>

namespace
{
// Looks the dialog up anew on each call, because it exists only while ShowDialog runs inside the
// script.
CAboutbox_Dialog* Dialog()
{
    return OpenDialog<CAboutbox_Dialog>();
}

wxTextCtrl* Edit(int nId)
{
    // The cast gives null for a control of another kind, so callers pass only the ids of text
    // fields.
    return dynamic_cast<wxTextCtrl*>(Dialog()->FindWindow(nId));
}

// ShowDialog blocks until the box is closed, so the steps run during that call and the last one
// has to end the dialog.
bool Show(CAboutbox& about, std::vector<std::function<void()>> steps)
{
    return RunWithScript<CAboutbox_Dialog>([&] { return about.ShowDialog(); }, std::move(steps));
}

TEST(AboutboxDialogTest, ShowsTheVersionAndTheBuildDate)
{
    CAboutbox about;
    EXPECT_EQ(about.GetVersionText(), CString(L"Vers. 4.0.8"));
    EXPECT_TRUE(Show(about, {[]
                             {
                                 ASSERT_NE(Dialog(), nullptr);
                                 EXPECT_EQ(Dialog()->GetTitle(), wxT("Über..."));
                                 EXPECT_EQ(Dialog()->FindWindow(5514)->GetLabel(), wxT(" ORVA-Dokumentenverwaltung"));
                                 EXPECT_EQ(Edit(5508)->GetValue(), wxT("Vers. 4.0.8"));
                                 // The expected date comes from the program's own function, since
                                 // a fixed text would fail with the next build.
                                 EXPECT_EQ(Edit(5507)->GetValue(), wxString(BuildBuildDateText().GetString()));
                                 EXPECT_FALSE(Edit(5508)->IsEditable());
                                 EXPECT_FALSE(Edit(5507)->IsEditable());
                                 // Five labels, 5509 to 5513, must have some text; a failure
                                 // prints the id concerned.
                                 for (int nId = 5509; nId <= 5513; ++nId)
                                     EXPECT_FALSE(Dialog()->FindWindow(nId)->GetLabel().IsEmpty()) << nId;
                                 const std::vector<std::string> findings = CControlLayoutCheck(Dialog()).Findings();
                                 EXPECT_TRUE(findings.empty()) << ListFindings(findings);
                                 EXPECT_TRUE(RenderWindow(Dialog(), wxT("form_CAboutbox_Dialog.png")));
                                 ClickButton(Dialog(), CAboutbox_Dialog::OkId);
                             }}));
    EXPECT_EQ(about.GetVersionText(), CString(L"Vers. 4.0.8"));
}

TEST(AboutboxDialogTest, TheCloseBoxReturnsFalseAndChangesNothing)
{
    CAboutbox about;
    // A preset text unlike the program's version makes it visible if closing the box overwrites
    // the value.
    about.SetVersionText(L"gesetzt");
    EXPECT_FALSE(Show(about, {[] { Dialog()->Close(); }}));
    EXPECT_EQ(about.GetVersionText(), CString(L"gesetzt"));
}
} // namespace
