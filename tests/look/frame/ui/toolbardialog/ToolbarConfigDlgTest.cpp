// The tool bar customise dialog run modally on a configuration while a script works its
// controls as the user does; what it hands back after OK, and nothing after Cancel.
#include "../../../ScopedLanguage.h"
#include "../../../ToolbarTestTexts.h"
#include "ToolbarDialogDriver.h"

#include "foundation/system/files/ScratchFolder.h"
#include "look/DefaultToolbarFile.h"
#include "look/ToolbarConfigDialogModel.h"
#include "look/ToolbarFile.h"
#include "look/frame/ui/ToolbarConfigDialog.h"
#include "platform/MessageBox.h"
#include "support/core/ReadOnlyDirectory.h"

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/frame.h>

namespace
{
using Step = std::function<void(CToolbarConfigDlg&)>;

struct Outcome
{
    bool ok;
    std::vector<ToolbarConfig> configs;
    int nIconSize;
};

// The dialog as the customise command runs it, on the bars and size given.
Outcome RunDialog(std::vector<ToolbarConfig> configs, int nIconSize, const std::vector<Step>& steps,
            wxWindow* pParent = nullptr)
{
    std::vector<std::function<void()>> script;
    for (const Step& step : steps)
        script.push_back(
            [step]
            {
                CToolbarConfigDlg* pDialog = OpenToolbarDialog();
                ASSERT_NE(pDialog, nullptr);
                step(*pDialog);
            });
    const bool ok = RunWithScript<CToolbarConfigDlg>(
        [&] { return RunToolbarConfigDialog(pParent, configs, nIconSize); }, std::move(script));
    return {ok, configs, nIconSize};
}

const Step PressOk = [](CToolbarConfigDlg& dialog) { ClickButton(&dialog, CToolbarConfigDlg::OkId); };
const Step PressCancel = [](CToolbarConfigDlg& dialog) { ClickButton(&dialog, CToolbarConfigDlg::CancelId); };

using Dlg = CToolbarConfigDlg;

std::vector<std::string> EntryLines(wxWindow* pDialog)
{
    return Lines(pDialog, Dlg::EntryListId);
}

// The text selected in the edit, whole or in part.
std::string SelectedText(wxWindow* pDialog, int nId)
{
    auto* pEdit = Control<wxTextCtrl>(pDialog, nId);
    return pEdit != nullptr ? pEdit->GetStringSelection().utf8_string() : std::string();
}

std::string IconSizeLine(wxWindow* pDialog)
{
    auto* pChoice = Control<wxChoice>(pDialog, Dlg::IconSizeId);
    return pChoice != nullptr ? pChoice->GetStringSelection().utf8_string() : std::string();
}

std::string FileBytes(const std::vector<ToolbarConfig>& configs, int nIconSize)
{
    return "\xEF\xBB\xBF" + ToUTF8(FormatToolbarFile(configs, nIconSize));
}

// No default tool bar file for the test's run unless it writes one into the folder.
class ToolbarConfigDialog : public testing::Test
{
protected:
    void SetUp() override { SetDefaultToolbarFileFolder(FromUTF8(m_defaultFolder.Path() + "/")); }
    void TearDown() override { SetDefaultToolbarFileFolder(L""); }

    CScratchFolder m_defaultFolder;
    CScratchFolder m_folder;
    ScopedLanguage m_german{0};
};

TEST_F(ToolbarConfigDialog, AnEmptyConfigurationOpensAsTheStandardBarCentredInTheWorkArea)
{
    auto* pMain = new wxFrame(nullptr, wxID_ANY, wxT("main"), wxPoint(30, 20), wxSize(900, 700)); // destroyed below
    pMain->Show();
    const Outcome outcome = RunDialog(
        {}, 16,
        {[&](CToolbarConfigDlg& dialog)
         {
             EXPECT_EQ(dialog.GetTitle(), wxT("Symbolleisten anpassen"));
             EXPECT_EQ(Lines(&dialog, Dlg::BarListId), std::vector<std::string>{"Standard"});
             EXPECT_EQ(Selection(&dialog, Dlg::BarListId), 0);
             const std::vector<std::string> entries = EntryLines(&dialog);
             ASSERT_EQ(entries.size(), 39u);
             EXPECT_EQ(entries[0], "Neu");
             EXPECT_EQ(entries[3], "--- Trennlinie ---");
             EXPECT_EQ(entries[38], "Hilfe");
             EXPECT_EQ(Selection(&dialog, Dlg::EntryListId), 0);
             EXPECT_EQ(TextOf(&dialog, Dlg::NameEditId), "Standard");
             EXPECT_FALSE(IsEnabled(&dialog, Dlg::NameEditId));
             EXPECT_FALSE(IsEnabled(&dialog, Dlg::DeleteBarId));
             EXPECT_TRUE(IsEnabled(&dialog, Dlg::DefaultButtonsId));
             EXPECT_TRUE(Control<wxCheckBox>(&dialog, Dlg::ShowBarId)->GetValue());
             EXPECT_EQ(TextOf(&dialog, Dlg::GroupTitleId), "");
             EXPECT_FALSE(IsEnabled(&dialog, Dlg::GroupTitleId));
             EXPECT_EQ(Lines(&dialog, Dlg::IconSizeId),
                       (std::vector<std::string>{"16 x 16 (klein)", "24 x 24 (mittel)", "32 x 32 (groß)",
                                                 "48 x 48 (sehr groß)"}));
             EXPECT_EQ(IconSizeLine(&dialog), "16 x 16 (klein)");
             const std::vector<std::string> available = Lines(&dialog, Dlg::AvailableListId);
             ASSERT_EQ(available.size(), g_toolbarCommands.size());
             EXPECT_EQ(available.front(), "Neu");
             EXPECT_EQ(available.back(), "Über...");
             EXPECT_EQ(Selection(&dialog, Dlg::AvailableListId), wxNOT_FOUND);

             const wxRect work = wxDisplay(static_cast<unsigned>(wxDisplay::GetFromWindow(pMain))).GetClientArea();
             const wxRect own = dialog.GetRect();
             EXPECT_NEAR(own.x + own.width / 2, work.x + work.width / 2, 1);
             EXPECT_NEAR(own.y + own.height / 2, work.y + work.height / 2, 1);
             EXPECT_TRUE(work.Contains(own));
             for (const std::string& finding : CControlLayoutCheck(&dialog).Findings())
                 ADD_FAILURE() << finding;
         },
         PressCancel},
        pMain);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.configs.empty()) << "Cancel hands nothing back";
    pMain->Destroy();
    wxTheApp->ProcessPendingEvents();
}
} // namespace
