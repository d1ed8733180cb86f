// The recent projects across the end of a busy run: three projects opened through
// "Datei > Öffnen", two of them closed again, the layout and the colour theme switched,
// the customise and the options dialog cancelled, a document written as PDF, and the
// program ended through "Datei > Beenden" with "Ja" to both save questions. The profile
// then holds the three projects, newest first, and the next start opens the newest.

#include "StartFixture.h"

#include "../../folders/ui/DialogTestSupport.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "look/LayoutMenuItems.h"
#include "look/frame/ui/ToolbarConfigDlg.h"
#include "options/ui/OptionsDialog.h"
#include "platform/AppProfile.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Verzeichnis.h"
#include "shell/commands/MainCommandTable.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/ProjectChildFrame.h"
#include "support/core/WaitBound.h"
#include "ui/dialogs/FilePicker.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

#include <filesystem>

namespace
{
// "Datei > Öffnen" answered with the next of the given files.
class CProjectPicker : public IFilePicker
{
public:
    explicit CProjectPicker(std::vector<CString> files) : m_Files(std::move(files)) { SetFilePicker(this); }
    ~CProjectPicker() override { SetFilePicker(nullptr); }
    BOOL PickSaveFile(const CString&, const CString&, CString&) override { return FALSE; }
    BOOL PickOpenFile(const CString&, CString& chosenPath) override
    {
        if (m_Files.empty())
            return FALSE;
        chosenPath = m_Files.front();
        m_Files.erase(m_Files.begin());
        return TRUE;
    }

private:
    std::vector<CString> m_Files;
};

std::vector<std::string> RecentListInProfile()
{
    std::vector<std::string> files;
    for (int i = 1; i <= RecentFileCount; ++i)
    {
        CString entry;
        entry.Format(L"File%d", i);
        const CString file = GetProfileString(L"Recent File List", entry);
        if (!file.IsEmpty())
            files.push_back(ToUTF8(file));
    }
    return files;
}

class RecentListAtExit : public ProgramStart
{
protected:
    // The command as its menu item sends it, with the steps run inside the loop of the
    // dialog it opens; the dialog's loop needs an active event loop.
    void RunWithDialog(UINT nId, std::vector<std::function<void()>> steps)
    {
        CModalScript script(std::move(steps), [] {});
        {
            wxEventLoop loop;
            wxEventLoopActivator active(&loop);
            wxCommandEvent command(wxEVT_MENU, static_cast<int>(nId));
            command.SetEventObject(Frame());
            Frame()->GetEventHandler()->ProcessEvent(command);
        }
        EXPECT_TRUE(script.Finished()) << nId;
        PumpFor(100);
    }

    // "Als PDF-Dokument speichern" of the project's document "Brief", whose page lies in
    // the test's own folder.
    void WritePdfOfBrief(CORVA_Dokument* pProject)
    {
        CDokumentendatei* pBrief = nullptr;
        ForEachDokumentendatei(pProject->GetRootEntry(),
                               [&](CDokumentendatei* pDocument)
                               {
                                   if (pDocument->GetBezeichnung() == L"Brief")
                                       pBrief = pDocument;
                                   return pBrief == nullptr;
                               });
        ASSERT_NE(pBrief, nullptr);
        auto* pArchive = DYNAMIC_DOWNCAST(CVerzeichnis, pBrief->GetParent());
        ASSERT_NE(pArchive, nullptr);
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "recent-list-at-exit";
        std::filesystem::create_directories(folder);
        pArchive->Set_Verzeichnis(FromUTF8(folder.string()));
        const std::filesystem::path page(ToUTF8(pBrief->GetFilePath()));
        ASSERT_EQ(page.parent_path(), folder);
        std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/image/three_pages_300dpi.tif", page,
                                   std::filesystem::copy_options::overwrite_existing);
        pBrief->SaveAsPdf();
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(page).replace_extension(".pdf")));
    }
};

TEST_F(RecentListAtExit, ABusyRunEndedThroughTheMenuKeepsItsProjectsForTheNextStart)
{
    const CString first = CopyFixtureProject(L"project_two_archives.orp");
    const CString second = CopyFixtureProject(L"project_two_documents.orp");
    const CString third = CopyFixtureProject(L"project_new.orp");
    const std::vector<std::string> newestFirst = {ToUTF8(third), ToUTF8(second), ToUTF8(first)};
    Start({});
    ASSERT_EQ(App()->GetRecentFileList()->GetCount(), 0u);
    {
        CProjectPicker picker({first, second, third});
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(Frame()->RunCommand(6004));
            PumpFor(100);
        }
    }
    ASSERT_EQ(App()->GetDocuments().size(), 3u);
    EXPECT_EQ(RecentListInProfile(), newestFirst) << "kept as the projects were opened";
    CORVA_Dokument* pSecond = App()->GetDocuments()[1];
    CORVA_Dokument* pThird = App()->GetDocuments()[2];
    WritePdfOfBrief(pSecond);
    pThird->SetModifiedFlag(TRUE);

    // The look: both layouts, three themes.
    for (UINT nId : {LayoutClassicCommand, 6065u, 6039u, LayoutRibbonCommand, 6067u, ToggleLayoutCommand,
                     ToggleLayoutCommand, 6036u})
    {
        EXPECT_TRUE(Frame()->RunCommand(nId)) << nId;
        PumpFor(100);
    }
    RunWithDialog(CustomizeToolbarsCommand,
                  {[] { ClickButton(OpenDialog<CToolbarConfigDlg>(), CToolbarConfigDlg::CancelId); }});
    RunWithDialog(6002, {[] { ClickButton(OpenDialog<COptions_Dialog>(), 1098); }});

    // The first project closed without a question: it was not changed.
    {
        ScopedMessageBoxScript none;
        ASSERT_TRUE(App()->GetDocuments().front()->GetPathName() == first);
        for (wxWindow* pChild : Frame()->GetClientWindow()->GetChildren())
            if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild);
                pProject != nullptr && pProject->GetDocument()->GetPathName() == first)
                pProject->Close();
        ASSERT_TRUE(PumpUntil([&] { return App()->GetDocuments().size() == 2; }));
        EXPECT_TRUE(none.Shown().empty());
    }

    // "Datei > Beenden" inside the program's main loop, "Ja" to both questions: the loop
    // ends by itself once the window is gone and no other window keeps it going.
    ScopedMessageBoxScript boxes({IDYES, IDYES});
    m_bClosed = true;
    wxTheApp->CallAfter([this] { EXPECT_TRUE(Frame()->RunCommand(ExitCommandId)); });
    bool bLoopKeptGoing = false;
    wxTimer bound;
    bound.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   bLoopKeptGoing = true;
                   wxTheApp->ExitMainLoop();
               });
    bound.StartOnce(static_cast<int>(WaitBound().count()));
    App()->OnRun();
    bound.Stop();
    EXPECT_FALSE(bLoopKeptGoing);
    for (wxWindow* pWindow : wxTopLevelWindows)
        EXPECT_FALSE(static_cast<wxTopLevelWindow*>(pWindow)->ShouldPreventAppExit())
            << "left open: " << pWindow->GetClassInfo()->GetClassName() << " \"" << pWindow->GetLabel() << "\"";
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(boxes.Shown().size(), 2u);
    // In the profile before the program's own end, which a run may never reach, and
    // after it.
    EXPECT_EQ(RecentListInProfile(), newestFirst);
    App()->ExitInstance();
    EXPECT_EQ(RecentListInProfile(), newestFirst);

    Start({});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    EXPECT_EQ(GetActiveProjectDocument()->GetPathName(), third);
}
} // namespace
