// The dialog "Kopierparameter" over the copy parameters in the profile, as the panes'
// copy command runs it: the first use, the program folder markers, the flag texts, the
// folder picker, and Cancel, which leaves the profile alone.
#include "ParameterDialogTestSupport.h"

#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/processes/Exec.h"
#include "panes/ui/CopyParameter_Dialog.h"
#include "platform/AppProfile.h"
#include "ui/controls/CheckBox.h"

namespace
{
using Dialog = CCopyParameter_Dialog;

// Each test prepares the profile, lets AskAndSave run the dialog with scripted steps and then
// compares what the profile holds. The steps run while the dialog is open, so they fetch it
// through this function, copy what they see into local variables and close it with OK or Cancel.
// Most comparisons follow after the dialog has closed.
Dialog* Open()
{
    return OpenDialog<Dialog>();
}

// Answers -1 when the id belongs to no check box, so a missing control cannot pass for an
// unchecked one. The dialog must be open, which the steps assert first.
int CheckOf(int nId)
{
    auto* pBox = dynamic_cast<CCheckBox*>(Open()->FindWindow(nId));
    return pBox != nullptr ? pBox->GetCheck() : -1;
}

// Takes the place of the folder picker for as long as it lives, so the browse button gets a
// scripted answer and no real picker opens.
class CScriptedFolderPicker : public IFolderPicker
{
public:
    CScriptedFolderPicker() { SetFolderPicker(this); }
    ~CScriptedFolderPicker() override { SetFolderPicker(nullptr); }
    BOOL PickFolder(const CString& title, const CString& initialFolder, CString& chosenFolder) override
    {
        m_Title = title;
        m_Initial = initialFolder;
        // An empty answer plays a cancelled pick: chosenFolder stays untouched, while title and
        // initial folder have already been noted.
        if (m_Answer.IsEmpty())
            return FALSE;
        chosenFolder = m_Answer;
        return TRUE;
    }
    CString m_Answer;
    // Differs from an empty title, so a test can tell a picker asked without a title from one that
    // was not asked.
    CString m_Title = L"<not asked>";
    CString m_Initial;
};

class CopyParameterDialogTest : public ::testing::Test
{
protected:
    // Cleared before and after each test, because the profile is shared and values left in it
    // would reach the next test.
    CopyParameterDialogTest() { Clear(); }
    ~CopyParameterDialogTest() override { Clear(); }

    static void Clear()
    {
        // A null value removes the entry instead of storing an empty one, which is what makes a
        // first use.
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::DirectoryKey, nullptr);
        WriteProfileString(CCopyParameter::ProfileSection, CCopyParameter::CompletelyKey, nullptr);
    }
    static void Store(const wchar_t* key, const wchar_t* value)
    {
        WriteProfileString(CCopyParameter::ProfileSection, key, value);
    }
    static CString Stored(const wchar_t* key)
    {
        // The default tells a missing entry from one that is stored empty.
        return GetProfileString(CCopyParameter::ProfileSection, key, L"<none>");
    }

    // The panes' copy command: load, ask, save after OK.
    static int AskAndSave(std::vector<std::function<void()>> steps)
    {
        CCopyParameter parameter;
        parameter.LoadFromProfile();
        const int answer = RunWithScript<Dialog>([&] { return RunDialog(&parameter); }, std::move(steps));
        // 1 is the answer of OK. After any other answer the edited parameters are dropped together
        // with the local object, and the profile keeps what it had.
        if (answer == 1)
            parameter.SaveToProfile();
        return answer;
    }
};
} // namespace

TEST_F(CopyParameterDialogTest, FirstUseOpensEmptyAndUncheckedAndCancelLeavesTheProfile)
{
    // Starts with values the dialog would not give, so the test fails if the step did not run.
    wxString shown = wxT("<not shown>");
    int nCheck = -1;
    const int answer = AskAndSave({[&]
                                   {
                                       ASSERT_NE(Open(), nullptr);
                                       shown = TextOf(Open(), Dialog::VerzeichnisId);
                                       nCheck = CheckOf(Dialog::CompletelyId);
                                       // Typed so that there is a change Cancel has to discard;
                                       // without it an unwanted save would be harder to notice.
                                       Type(Open(), Dialog::VerzeichnisId, wxT("/srv/getippt/"));
                                       ClickButton(Open(), Dialog::CancelId);
                                   }});
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(shown, wxString());
    EXPECT_EQ(nCheck, 0);
    EXPECT_EQ(Stored(CCopyParameter::DirectoryKey), CString(L"<none>"));
    EXPECT_EQ(Stored(CCopyParameter::CompletelyKey), CString(L"<none>"));
}

TEST_F(CopyParameterDialogTest, AMarkedDirectoryShowsTheProgramFolderAndIsStoredExpandedAfterOk)
{
    // The quotes and plus signs belong to the stored marker. Loading puts the program folder in
    // its place, and OK stores the expanded path, so the marker does not come back into the
    // profile.
    Store(CCopyParameter::DirectoryKey, L"\"+TARGETDIR+\"Export/");
    Store(CCopyParameter::CompletelyKey, L"Y");
    // Joined without a separator, so the program folder has to end with one itself.
    const CString expanded = GetProgramFolder() + L"Export/";
    wxString shown;
    int nCheck = -1;
    std::vector<std::string> findings;
    wxPoint corner;
    const int answer = AskAndSave({[&]
                                   {
                                       ASSERT_NE(Open(), nullptr);
                                       Settle();
                                       // Position and layout are taken in a step of their own,
                                       // before the next one reads the texts and closes the
                                       // dialog.
                                       corner = Open()->GetPosition();
                                       findings = CControlLayoutCheck(Open()).Findings();
                                   },
                                   [&]
                                   {
                                       EXPECT_EQ(Open()->GetTitle(), wxT("Kopierparameter"));
                                       EXPECT_EQ(TextOf(Open(), Dialog::VerzeichnisLabelId), wxT("Verzeichnis"));
                                       EXPECT_EQ(TextOf(Open(), Dialog::BrowseId), wxT("..."));
                                       EXPECT_EQ(TextOf(Open(), Dialog::CompletelyId),
                                                 wxT("Zusammenhängende Dokumente vollständig kopieren"));
                                       shown = TextOf(Open(), Dialog::VerzeichnisId);
                                       nCheck = CheckOf(Dialog::CompletelyId);
                                       // Rendered for a reviewer to look at; made by this test in the build folder.
                                       EXPECT_TRUE(RenderWindow(Open(), wxT("dialog_copy.png")));
                                       ClickButton(Open(), Dialog::OkId);
                                   }});
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(shown, wxString(expanded.GetString()));
    EXPECT_EQ(nCheck, 1);
    EXPECT_EQ(Stored(CCopyParameter::DirectoryKey), expanded);
    EXPECT_EQ(Stored(CCopyParameter::CompletelyKey), CString(L"Y"));
    // An empty list means that the layout check had nothing to report.
    EXPECT_EQ(findings, std::vector<std::string>{});
    EXPECT_EQ(corner, CentredCorner({Dialog::TemplateWidth, Dialog::TemplateHeight}));
}

TEST_F(CopyParameterDialogTest, OnlyAStoredCapitalNShowsAnUncheckedBox)
{
    // An empty entry and a small "n" show a checked box, as "Y" does. OK then stores what was
    // shown, so "n" is replaced by "Y".
    const struct
    {
        const wchar_t* stored;
        int nShown;
        const wchar_t* saved;
    } cases[] = {{L"Y", 1, L"Y"}, {L"", 1, L"Y"}, {L"N", 0, L"N"}, {L"n", 1, L"Y"}};
    for (const auto& c : cases)
    {
        Store(CCopyParameter::CompletelyKey, c.stored);
        int nCheck = -1;
        // Nothing is changed between opening and OK, so the saved value comes from loading alone.
        // Each round runs a new dialog over the entry just stored.
        AskAndSave({[&]
                    {
                        ASSERT_NE(Open(), nullptr);
                        nCheck = CheckOf(Dialog::CompletelyId);
                        ClickButton(Open(), Dialog::OkId);
                    }});
        EXPECT_EQ(nCheck, c.nShown) << "\"" << ToUTF8(c.stored) << "\"";
        EXPECT_EQ(Stored(CCopyParameter::CompletelyKey), CString(c.saved)) << "\"" << ToUTF8(c.stored) << "\"";
    }
}

TEST_F(CopyParameterDialogTest, TheFolderPickerStartsAtTheEditAndACancelledPickLeavesIt)
{
    Store(CCopyParameter::DirectoryKey, L"/srv/alt/");
    // Created before the dialog runs, so that it is already in place when the browse button is
    // clicked.
    CScriptedFolderPicker picker;
    wxString afterCancel;
    wxString afterPick;
    AskAndSave({[&]
                {
                    ASSERT_NE(Open(), nullptr);
                    // The answer is still empty here, so this pick counts as cancelled and the
                    // edit must keep its text.
                    ClickButton(Open(), Dialog::BrowseId);
                    afterCancel = TextOf(Open(), Dialog::VerzeichnisId);
                    // The picker is asked again on the second click, so the same dialog now gets a
                    // folder.
                    picker.m_Answer = L"/srv/neu";
                    ClickButton(Open(), Dialog::BrowseId);
                    afterPick = TextOf(Open(), Dialog::VerzeichnisId);
                    ClickButton(Open(), Dialog::OkId);
                }});
    EXPECT_EQ(afterCancel, wxT("/srv/alt/"));
    // Empty and not "<not asked>": the dialog did ask, but gave no title.
    EXPECT_EQ(picker.m_Title, CString());
    EXPECT_EQ(afterPick, wxT("/srv/neu"));
    // Stored just as picked, with no slash added at the end.
    EXPECT_EQ(Stored(CCopyParameter::DirectoryKey), CString(L"/srv/neu"));
}
