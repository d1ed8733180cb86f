// A command of the main window whose worker thread cannot be made: the started program
// tells why in a message and goes on.
#include "StartFixture.h"

#include "documents/DocumentServices.h"
#include "documents/Dokumentendatei.h"
#include "folders/Ordner.h"
#include "foundation/system/paths/ShellFolders.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Verzeichnis.h"
#include "shell/MarkedRecord.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "support/core/ThreadCreationFailure.h"

#include <filesystem>
#include <fstream>

namespace
{
// Starts the program with a copied project, builds a folder with one document and its text, and
// sends the analysis command while no thread can be created. The failure must end in a single
// error box, leave no result file and keep the main window alive.
constexpr int AiAnalysisCommand = 6078;
} // namespace

// The folder's AI analysis runs on a worker of its own.
TEST_F(ProgramStart, AnAiAnalysisOfAFolderWithoutRoomForItsWorkerIsToldAndTheProgramGoesOn)
{
    const CString project = CopyFixtureProject(L"project_two_documents.orp");
    Start({project});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CVerzeichnis* pArchive = nullptr;
    ForEachDokumentendatei(GetActiveProjectDocument()->GetRootEntry(),
                           [&](CDokumentendatei* pDocument)
                           {
                               // Climbs from the document through its parents and stops at the
                               // first archive met; once one is found, the condition on pArchive
                               // keeps later documents from replacing it.
                               for (CTreeEntry* p = pDocument; p != nullptr && pArchive == nullptr;
                                    p = p->GetParent())
                                   pArchive = dynamic_cast<CVerzeichnis*>(p);
                               return pArchive == nullptr;
                           });
    ASSERT_NE(pArchive, nullptr);
    const std::string directory = NativePath(GetAppDataFolder()) + "/Archiv";
    // The folder has to exist on disk, as the two files below are written into it.
    std::filesystem::create_directories(directory + "/Akte");
    pArchive->Set_Verzeichnis(FromUTF8(directory + "/"));
    auto* pFolder = new COrdner; // owned by the archive's folder list
    pFolder->SetPfad(L"Akte");
    CObArray* pFolders = pArchive->GetOrdnerList();
    ASSERT_NE(pFolders, nullptr);
    CTreeEntry::AttachAsChild(pFolder, pFolders, pArchive, 0);
    pFolder->SetDocument(GetActiveProjectDocument());
    auto* pDocument = new CDokumentendatei; // owned by the folder's document list
    pDocument->SetDateiname(L"Brief.pdf");
    CObArray* pDocuments = pFolder->GetDokumente();
    CTreeEntry::InsertAsChildAt(pDocument, pDocuments, pFolder, 0, 0);
    pDocument->SetDocument(GetActiveProjectDocument());
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // command runs.
    std::ofstream(NativePath(pDocument->GetFilePath())) << "%PDF";
    std::ofstream(directory + "/Akte/Brief.txt") << "Rechnung über 12 Euro";
    SetMarkedRecord(pFolder);

    ScopedMessageBoxScript boxes;
    {
        // Threads fail only inside this block, around the command alone; the program can create
        // them again when it goes on below.
        ScopedThreadCreationFailure noThreads;
        wxCommandEvent command(wxEVT_MENU, AiAnalysisCommand);
        command.SetEventObject(Frame());
        // The event is handled before this call returns, so the box can be checked right after it.
        Frame()->GetEventHandler()->ProcessEvent(command);
    }
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Position 0 means the text begins with this sentence; the reason that follows is left open.
    EXPECT_EQ(boxes.Shown()[0].Find(L"Der Befehl konnte nicht ausgeführt werden:\n"), 0)
        << ToUTF8(boxes.Shown()[0]);
    EXPECT_EQ(boxes.ShownTypes()[0] & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(std::filesystem::exists(directory + "/Akte/Brief.ki"));

    // The mark points at a folder owned by the project, so it is cleared before the project goes.
    SetMarkedRecord(nullptr);
    PumpFor(100);
    EXPECT_NE(Frame(), nullptr);
    // The test altered the project; without the flag, closing it asks no question about saving.
    GetActiveProjectDocument()->SetModifiedFlag(FALSE);
}
