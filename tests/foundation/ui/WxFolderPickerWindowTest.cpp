#include "DialogCloser.h"

#include "foundation/system/paths/Directory.h"
#include "foundation/ui/WxAdapters.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>
#include <string>

namespace
{
// The dialog starts in the home folder; each test gives it one of its own, with one
// folder in it to choose.
class WxFolderPickerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallWxAdapters();
        // The folder chooser keeps its settings; here they stay in memory.
        setenv("GSETTINGS_BACKEND", "memory", 1);
        if (const char* home = std::getenv("HOME"))
            m_oldHome = home;
        m_home = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/orva-home-");
        wxRemoveFile(m_home);
        ASSERT_TRUE(wxMkdir(m_home));
        m_projects = m_home + "/Projekte";
        ASSERT_TRUE(wxMkdir(m_projects));
        setenv("HOME", m_home.utf8_str(), 1);
    }
    void TearDown() override
    {
        setenv("HOME", m_oldHome.c_str(), 1);
        // The chooser may have left its recent-folder list in the home folder.
        EXPECT_TRUE(wxFileName::Rmdir(m_home, wxPATH_RMDIR_RECURSIVE));
    }

    std::string m_oldHome;
    wxString m_home;
    wxString m_projects;
};
} // namespace

TEST_F(WxFolderPickerWindowTest, CancelKeepsThePathAndAnswersFalse)
{
    CDialogCloser closer(
        [](wxDialog& dialog)
        {
            dialog.EndModal(wxID_CANCEL);
            return true;
        });
    CDirectory folder(L"/var/lib/orva");
    EXPECT_FALSE(folder.Browse());
    EXPECT_EQ(folder, CString(L"/var/lib/orva"));
    ASSERT_TRUE(closer.WasClosedFromTheTimer());
    EXPECT_EQ(closer.Title(), wxString::FromUTF8("Wählen Sie einen Ordner aus"));
    EXPECT_EQ(closer.ShownFolder(), m_home);
}

TEST_F(WxFolderPickerWindowTest, OkTakesTheChosenFolder)
{
    CDialogCloser closer(
        [this](wxDialog& dialog)
        {
            auto* folders = dynamic_cast<wxDirDialog*>(&dialog);
            if (folders == nullptr)
            {
                ADD_FAILURE() << "another dialog opened: " << dialog.GetTitle();
                RespondToNativeDialog(dialog, kGtkResponseCancel);
                return true;
            }
            if (!SelectInNativeChooser(dialog, m_projects))
                return false;
            folders->GTKOnAccept(); // what the chooser's Open button does
            return true;
        });
    CDirectory folder(L"/var/lib/orva");
    EXPECT_TRUE(folder.Browse());
    ASSERT_TRUE(closer.WasClosedFromTheTimer());
    EXPECT_EQ(folder, CString(m_projects.wc_str()));
}
