// The folder-name dialog through its parameter object: its controls, and what OK and
// Cancel leave in the object.
#include "DialogTestSupport.h"

#include "folders/NameDesOrdners.h"
#include "folders/ui/NameDesOrdners_Dialog.h"
#include "platform/FontScale.h"

#include <wx/textctrl.h>

namespace
{
// Shows the folder-name dialog through its parameter object and plays the user from steps that run
// inside the dialog's modal loop. Each step looks the dialog up anew among the open windows, works
// on its controls and clicks OK or Cancel, which ends the loop. Only then does the call return,
// and the test checks its result and the name left in the object.
CNameDesOrdners_Dialog* Dialog()
{
    return OpenDialog<CNameDesOrdners_Dialog>();
}

// For use in a step only: Dialog() is null while no dialog is open, and its result is dereferenced
// here without a check.
wxTextCtrl* NameEdit()
{
    return dynamic_cast<wxTextCtrl*>(Dialog()->FindWindow(CNameDesOrdners_Dialog::NameEditId));
}

// Blocks until the dialog is closed and passes on what ShowDialog returned: true after OK, false
// after Cancel.
bool Show(CNameDesOrdners& object, std::vector<std::function<void()>> steps)
{
    return RunWithScript<CNameDesOrdners_Dialog>([&] { return object.ShowDialog(); }, std::move(steps));
}

TEST(NameDesOrdnersDialogTest, ShowsTheLabelTheNameAndTheButtons)
{
    CNameDesOrdners object;
    object.SetName(L"Belege");
    EXPECT_FALSE(Show(object, {[]
                               {
                                   // A failed ASSERT leaves only this step, not the test. The
                                   // click at its end is then missing, and the rescue in
                                   // RunWithScript hides a dialog still open.
                                   ASSERT_NE(Dialog(), nullptr);
                                   EXPECT_EQ(Dialog()->GetTitle(), wxT("Ordnername"));
                                   EXPECT_EQ(Dialog()->FindWindow(5500)->GetLabel(), wxT("  Name des neuen Ordners:"));
                                   EXPECT_EQ(NameEdit()->GetValue(), wxT("Belege"));
                                   EXPECT_EQ(Dialog()->FindWindow(CNameDesOrdners_Dialog::OkId)->GetLabel(), wxT("Ok"));
                                   EXPECT_EQ(Dialog()->FindWindow(CNameDesOrdners_Dialog::CancelId)->GetLabel(), wxT("Abbrechen"));
                                   const std::vector<std::string> findings = CControlLayoutCheck(Dialog()).Findings();
                                   EXPECT_TRUE(findings.empty()) << ListFindings(findings);
                                   EXPECT_TRUE(RenderWindow(Dialog(), wxT("form_CNameDesOrdners_Dialog.png")));
                                   ClickButton(Dialog(), CNameDesOrdners_Dialog::CancelId);
                               }}));
}

TEST(NameDesOrdnersDialogTest, CancelReturnsFalseAndKeepsTheNameEmpty)
{
    CNameDesOrdners object;
    EXPECT_FALSE(Show(object, {[]
                               {
                                   NameEdit()->SetValue(wxT("Getippt"));
                                   ClickButton(Dialog(), CNameDesOrdners_Dialog::CancelId);
                               }}));
    EXPECT_TRUE(object.GetName().IsEmpty());
}

TEST(NameDesOrdnersDialogTest, OkTakesTheTypedName)
{
    CNameDesOrdners object;
    EXPECT_TRUE(Show(object, {[]
                              {
                                  NameEdit()->SetValue(wxT("Verträge"));
                                  ClickButton(Dialog(), CNameDesOrdners_Dialog::OkId);
                              }}));
    EXPECT_EQ(object.GetName(), CString(L"Verträge"));
}

TEST(NameDesOrdnersDialogTest, OkWithAnEmptyEditReturnsTrueAndTheEmptyName)
{
    CNameDesOrdners object;
    // Starts with a name, so that the empty one at the end proves OK replaced it.
    object.SetName(L"vorher");
    EXPECT_TRUE(Show(object, {[]
                              {
                                  NameEdit()->SetValue(wxEmptyString);
                                  ClickButton(Dialog(), CNameDesOrdners_Dialog::OkId);
                              }}));
    EXPECT_TRUE(object.GetName().IsEmpty());
}
} // namespace

// With the dialog font enlarged in the options, every control still lies whole inside
// the dialog, the buttons of its last row included.
TEST(NameDesOrdnersDialogTest, EveryControlFitsAlsoWithALargerDialogFont)
{
    for (double scale : {1.0, 1.25, 1.5})
    {
        SetFontScaleFactor(scale);
        CNameDesOrdners object;
        object.SetName(L"Belege");
        std::vector<std::string> findings;
        Show(object, {[&]
                      {
                          ASSERT_NE(Dialog(), nullptr);
                          // Copied out through the captured reference, because the dialog is gone
                          // by the time the findings are compared.
                          findings = CControlLayoutCheck(Dialog()).Findings();
                          ClickButton(Dialog(), CNameDesOrdners_Dialog::CancelId);
                      }});
        // Comparing with an empty vector instead of asking empty() makes a failure print the
        // findings themselves.
        EXPECT_EQ(findings, std::vector<std::string>{}) << scale;
    }
    // The factor applies to the whole program, so it is put back for the tests that run
    // afterwards.
    SetFontScaleFactor(1.0);
}
