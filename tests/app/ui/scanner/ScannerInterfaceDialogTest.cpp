// The scanner interface dialog: the current choice, the default button of the current
// interface, the layout, and what each button and the cancel button answer.

#include "../../../folders/ui/DialogTestSupport.h"

#include "app/ui/ScannerInterfaceDialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

namespace
{
// Looked up anew on each call, so it is meant for use inside a step, while the dialog is open.
CScannerInterfaceDialog* Dialog()
{
    return OpenDialog<CScannerInterfaceDialog>();
}

// The dialog lives only for this call: the step acts on it while Choose() runs, and Choose()'s
// answer is returned.
ScannerInterface ChooseWith(const ScannerProfile& profile, std::function<void()> step)
{
    // Label text and default button both come from the same profile: driver type "WIA" with no
    // device name gives "WIA-Treiber" and the WIA button.
    CScannerInterfaceDialog dialog(wxTheApp->GetTopWindow(), CurrentSelectionText(profile),
                                   InterfaceOfDriverType(profile.DriverType));
    return RunWithScript<CScannerInterfaceDialog>([&] { return dialog.Choose(); }, {std::move(step)});
}

wxWindow* DefaultButton()
{
    // The cast of a null dialog gives null too, so the caller gets null instead of a crash.
    auto* pTop = dynamic_cast<wxTopLevelWindow*>(Dialog());
    return pTop != nullptr ? pTop->GetDefaultItem() : nullptr;
}
} // namespace

TEST(ScannerInterfaceDialogTest, WiaWithoutDeviceNameShowsTheDriverAndMakesWiaTheDefault)
{
    const ScannerInterface chosen = ChooseWith({L"WIA", L"", L"", L"", L""}, [] {
        // A failed ASSERT in the lambda leaves only the lambda; the test goes on to its check of
        // the answer.
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Dialog()->GetTitle(), wxT("Scanner auswählen"));
        EXPECT_EQ(Dialog()->FindWindow(CScannerInterfaceDialog::CurrentLabelId)->GetLabel(),
                  wxT("Aktuell ausgewählt: WIA-Treiber"));
        ASSERT_NE(DefaultButton(), nullptr);
        EXPECT_EQ(DefaultButton()->GetId(), CScannerInterfaceDialog::WiaButtonId);
        const std::vector<std::string> findings = CControlLayoutCheck(Dialog()).Findings();
        EXPECT_TRUE(findings.empty()) << ListFindings(findings);
        EXPECT_TRUE(RenderWindow(Dialog(), wxT("scanner_dialog.png")));
        // Clicked last, since the checks above need the dialog still open.
        ClickButton(Dialog(), CScannerInterfaceDialog::WiaButtonId);
    });
    EXPECT_EQ(chosen, ScannerInterface::Wia);
}

TEST(ScannerInterfaceDialogTest, EachButtonChoosesItsInterfaceAndCancelNone)
{
    struct Case
    {
        int button;
        ScannerInterface chosen;
    };
    const Case cases[] = {{CScannerInterfaceDialog::TwainButtonId, ScannerInterface::Twain},
                          {CScannerInterfaceDialog::Twain32ButtonId, ScannerInterface::Twain32},
                          {wxID_CANCEL, ScannerInterface::None}};
    for (const Case& c : cases)
    {
        const ScannerInterface chosen = ChooseWith({L"twain32", L"", L"Alt", L"", L""}, [&] {
            ASSERT_NE(Dialog(), nullptr);
            // Twain32 is the default in all three runs, so the Twain and cancel cases prove that
            // the click decides the answer, not the profile.
            EXPECT_EQ(DefaultButton()->GetId(), CScannerInterfaceDialog::Twain32ButtonId);
            ClickButton(Dialog(), c.button);
        });
        EXPECT_EQ(chosen, c.chosen) << c.button;
    }
}
