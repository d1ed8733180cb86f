// Text recognition as the user starts it: the document's command "Texterkennung aufrufen"
// in the project window of the started program, with the installed tesseract and the
// options' default parameters.
#include "StartFixture.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "foundation/system/paths/ShellFolders.h"
#include "model/ProjectTreeView.h"
#include "model/RecordViewHints.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Verzeichnis.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"

#include <wx/dialog.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
constexpr int RecognizeTextCommand = 12548;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ProgressWindowShown()
{
    // The toolkit's list also holds hidden dialogs and those waiting for deletion, so the title
    // alone would not prove that the progress window is still on the screen.
    for (wxWindow* pWindow : wxTopLevelWindows)
        if (auto* pDialog = dynamic_cast<wxDialog*>(pWindow);
            pDialog != nullptr && pDialog->IsShown() && !pDialog->IsBeingDeleted() &&
            pDialog->GetTitle() == wxT("Texterkennung Tesseract"))
            return true;
    return false;
}
} // namespace

// Tesseract tells on its error output which resolution it estimated for a page that
// names none; that is no failure.
TEST_F(ProgramStart, RecognisingAGermanPngPageFromItsCommandLeavesTheTextAndSaysNothing)
{
    const CString project = CopyFixtureProject(L"project_two_documents.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    // Stays null if the walk below calls back for no document, which the assertion after it
    // catches.
    CDokumentendatei* pDocument = nullptr;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei* pEach)
                           {
                               pDocument = pEach;
                               return false;
                           });
    ASSERT_NE(pDocument, nullptr);
    // The fixture's archive lies in a folder of the test's own.
    const std::string archive = NativePath(GetAppDataFolder()) + "/Archiv";
    // Climbs from the document to the root and gives every CVerzeichnis on the way the test's
    // archive folder.
    for (CTreeEntry* pEntry = pDocument; pEntry != nullptr; pEntry = pEntry->GetParent())
        if (auto* pArchive = dynamic_cast<CVerzeichnis*>(pEntry))
            pArchive->Set_Verzeichnis(FromUTF8(archive + "/"));
    pDocument->SetDateiname(L"Möbel.png");
    // Read only after the folder and the file name are set, since both are meant to show in it.
    const std::string image = NativePath(pDocument->GetFilePath());
    // rfind with position 0 can match only at the very start, so a result of 0 means that the path
    // begins with the archive folder. This is checked before anything is created or copied there.
    ASSERT_EQ(image.rfind(archive, 0), 0u) << image;
    std::filesystem::create_directories(std::filesystem::path(image).parent_path());
    std::filesystem::copy_file(std::string(ORVA_TEST_DATA) + "/scanning/german-page.png", image);
    MarkInViews(pDocument, 1);
    PumpFor(100);
    CMDIChildProjectTreeWithFormular* pChild = Frame()->GetActiveProjectChild();
    ASSERT_NE(pChild, nullptr);
    // The command event below carries an id but no record, so the document has to be the tree's
    // current entry before it is sent.
    ASSERT_EQ(pChild->GetTreeView()->GetCurrentEntry(), pDocument);

    ScopedMessageBoxScript boxes;
    wxCommandEvent command(wxEVT_MENU, RecognizeTextCommand);
    command.SetEventObject(pChild);
    // ProcessEvent runs the handler before it returns; the pumping after it lets events run that
    // the handler left in the queue.
    pChild->GetEventHandler()->ProcessEvent(command);
    PumpFor(100);

    EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : ToUTF8(boxes.Shown()[0]));
    // Cuts the four characters of ".png" and puts ".txt" in their place: "Möbel.png" is read back
    // as "Möbel.txt".
    const std::string text = ReadFile(image.substr(0, image.size() - 4) + ".txt");
    EXPECT_NE(text.find("Rechnung für Möbel"), std::string::npos) << text;
    EXPECT_NE(text.find("Größe und Maße"), std::string::npos) << text;
    EXPECT_EQ(pDocument->GetWurdeMitTexterkennungBearbeitet(), 1);
    EXPECT_FALSE(ProgressWindowShown());
    // The fixture's destructor closes the window after this body. A document still marked as
    // modified would, by the MFC convention, ask there whether to save.
    GetActiveProjectDocument()->SetModifiedFlag(FALSE);
}
