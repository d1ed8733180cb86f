// The recent projects at the end of the menu bar's file menu in a started program: as
// the profile names them, kept up to date as projects open and missing ones go, and
// each opening its project.

#include "../../start/StartFixture.h"

#include "platform/AppProfile.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"

#include <wx/menu.h>

namespace
{
class RecentFilesMenu : public ProgramStart
{
protected:
    ~RecentFilesMenu() override
    {
        if (!m_bClosed)
            Close();
    }

    // The file menu's items after "&Beenden": "-" for a separator, else id and text.
    std::vector<std::pair<int, wxString>> ItemsAfterExit()
    {
        std::vector<std::pair<int, wxString>> items;
        wxMenu* pFile = Frame()->GetMenuBar()->GetMenu(0);
        bool bAfterExit = false;
        for (wxMenuItem* pItem : pFile->GetMenuItems())
        {
            if (bAfterExit)
                items.emplace_back(pItem->GetId(),
                                   pItem->IsSeparator() ? wxString(wxT("-")) : pItem->GetItemLabel());
            bAfterExit = bAfterExit || pItem->GetItemLabelText() == wxT("Beenden");
        }
        return items;
    }

    void SendMenu(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(Frame());
        Frame()->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(RecentFilesMenu, TheFileMenuEndsWithTheRecentProjectsWhichFollowTheList)
{
    const CString first = CopyFixtureProject(L"project_two_documents.orp");
    const CString missing = first + L".weg";
    const CString other = CopyFixtureProject(L"project_two_archives.orp");
    WriteProfileString(L"Recent File List", L"File1", first);
    WriteProfileString(L"Recent File List", L"File2", missing);
    // The menu bar shows in the classic layout only.
    WriteProfileInt(L"Settings", L"Layout", 1);
    // The start opens the newest, which stays first.
    Start({});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    const wxString firstPath(first.GetString());
    const wxString missingPath(missing.GetString());
    EXPECT_EQ(ItemsAfterExit(), (std::vector<std::pair<int, wxString>>{
                                    {wxID_SEPARATOR, wxT("-")},
                                    {wxID_FILE1, wxT("&1 ") + firstPath},
                                    {wxID_FILE2, wxT("&2 ") + missingPath},
                                }));

    // A project whose file is gone is named, and it leaves the menu.
    {
        ScopedMessageBoxScript boxes({IDOK});
        SendMenu(wxID_FILE2);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0], L"Die Datei '" + missing + L"' konnte nicht gefunden werden.");
    }
    EXPECT_EQ(ItemsAfterExit(), (std::vector<std::pair<int, wxString>>{
                                    {wxID_SEPARATOR, wxT("-")}, {wxID_FILE1, wxT("&1 ") + firstPath}}));

    // A project opened comes first.
    ASSERT_NE(App()->OpenDocumentFile(other), nullptr);
    EXPECT_EQ(ItemsAfterExit(), (std::vector<std::pair<int, wxString>>{
                                    {wxID_SEPARATOR, wxT("-")},
                                    {wxID_FILE1, wxT("&1 ") + wxString(other.GetString())},
                                    {wxID_FILE2, wxT("&2 ") + firstPath},
                                }));
    // The menu's item opens its project: the first one's window comes to the front.
    SendMenu(wxID_FILE2);
    PumpFor(100);
    ASSERT_NE(GetActiveProjectDocument(), nullptr);
    EXPECT_EQ(GetActiveProjectDocument()->GetPathName(), first);
}
} // namespace
