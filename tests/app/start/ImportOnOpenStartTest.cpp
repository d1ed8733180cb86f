// Projects that hold an import definition which imports on opening, opened in the
// running program: only an opening from the file asks, once; switching between the
// project windows, opening a project that is open already and a new empty project ask
// nothing.
#include "StartFixture.h"

#include "foundation/system/paths/ShellFolders.h"
#include "import/Import_aus_Textdatei.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"
#include "support/record_processing/ArchiveWithImports.h"

#include <wx/mdi.h>

#include <algorithm>
#include <fstream>

namespace
{
// A project file whose archive holds a definition that imports on opening.
CString SaveProjectWithImport(const wchar_t* name, int removeFile = 0)
{
    auto* pDefinition = new CImport_aus_Textdatei; // the project's
    pDefinition->SetDateiname(GetAppDataFolder() + L"/daten.txt");
    pDefinition->SetImportBeimOeffnen(1);
    pDefinition->SetDateiLoeschen(removeFile);
    const CString path = GetAppDataFolder() + L"/" + name;
    EXPECT_TRUE(SaveProjectWithImport(path, pDefinition));
    return path;
}

size_t ImportQuestions(const ScopedMessageBoxScript& boxes)
{
    size_t count = 0;
    for (const CString& text : boxes.Shown())
        count += text.Find(L"möchte beim Öffnen") >= 0 ? 1 : 0;
    return count;
}

CMDIChildProjectTreeWithFormular* WindowOf(CMainFrame* pFrame, CORVA_Dokument* pDocument)
{
    for (wxWindow* pChild : pFrame->GetClientWindow()->GetChildren())
        if (auto* pProject = dynamic_cast<CMDIChildProjectTreeWithFormular*>(pChild);
            pProject != nullptr && pProject->GetDocument() == pDocument)
            return pProject;
    return nullptr;
}

TEST_F(ProgramStart, OnlyAnOpeningFromTheFileAsksToImport)
{
    ScopedMessageBoxScript boxes;
    Start({});
    const CString first = SaveProjectWithImport(L"eins.orp");
    const CString second = SaveProjectWithImport(L"zwei.orp");

    CORVA_Dokument* pFirst = App()->OpenDocumentFile(first);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ImportQuestions(boxes) == 1; }));
    ASSERT_NE(App()->OpenDocumentFile(second), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return ImportQuestions(boxes) == 2; }));

    CMDIChildProjectTreeWithFormular* pFirstWindow = WindowOf(Frame(), pFirst);
    ASSERT_NE(pFirstWindow, nullptr);
    pFirstWindow->ActivateFrame();
    PumpFor(400);
    EXPECT_EQ(ImportQuestions(boxes), 2u) << "switching windows";

    EXPECT_EQ(App()->OpenDocumentFile(first), pFirst);
    PumpFor(400);
    EXPECT_EQ(ImportQuestions(boxes), 2u) << "a project open already";

    ASSERT_NE(App()->OpenNewDocument(), nullptr);
    PumpFor(400);
    EXPECT_EQ(ImportQuestions(boxes), 2u) << "a new empty project";
}
// Nothing in the program makes imported records: on Yes the run reads the first record,
// finds nobody to take it, ends and says so, and the file stays.
TEST_F(ProgramStart, AYesInTheRunningProgramReadsTheFileAndSaysWhyTheImportStopped)
{
    ScopedMessageBoxScript boxes({IDYES});
    Start({});
    const CString data = GetAppDataFolder() + L"/daten.txt";
    std::ofstream(ToUTF8(data), std::ios::binary).write("A\0n\0\n\0", 6);
    const CString project = SaveProjectWithImport(L"eins.orp", 1);
    ASSERT_NE(App()->OpenDocumentFile(project), nullptr);
    const CString stopped = L"Der Import wurde bei Datensatz 1 abgebrochen: kein Empfänger für neue "
                            L"Einträge\nEingefügt: 0, aktualisiert: 0.";
    ASSERT_TRUE(PumpUntil(
        [&]
        { return std::find(boxes.Shown().begin(), boxes.Shown().end(), stopped) != boxes.Shown().end(); }));
    EXPECT_EQ(ImportQuestions(boxes), 1u);
    EXPECT_TRUE(std::ifstream(ToUTF8(data)).good());
}
} // namespace
