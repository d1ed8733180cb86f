// Saving a new project as the user does it in the started program: "Speichern" and
// "Speichern unter..." ask for the file in the save dialog, and the close question names
// the project.

#include "SessionSupport.h"

#include "options/Options.h"
#include "platform/MessageBox.h"
#include "project/ORVA_Dokument.h"
#include "project/Projekt.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"
#include "ui/dialogs/FilePicker.h"

#include <filesystem>

namespace
{
// The save dialog as a user answers it: the proposed name is kept, the answer is typed.
class CScriptedSavePicker : public IFilePicker
{
public:
    CScriptedSavePicker() { SetFilePicker(this); }
    ~CScriptedSavePicker() override { SetFilePicker(nullptr); }
    BOOL PickSaveFile(const CString& initialName, const CString&, CString& chosenPath) override
    {
        Proposed.push_back(initialName);
        if (Answer.IsEmpty())
            return FALSE;
        chosenPath = Answer;
        return TRUE;
    }
    BOOL PickOpenFile(const CString&, CString&) override { return FALSE; }

    CString Answer;
    std::vector<CString> Proposed;
};

class ProjectSaving : public SessionTest
{
protected:
    ProjectSaving() : SessionTest("saving"), m_Projects(g_Options.GetVerzeichnis_Projekte())
    {
        std::filesystem::create_directories(m_Folder / "Projekte");
        std::filesystem::create_directories(m_Folder / "Anderswo");
    }
    ~ProjectSaving() override { g_Options.SetVerzeichnis_Projekte(m_Projects); }

    // "Neu" in the started program, with the scratch folder's "Projekte" as the project folder.
    CORVA_Dokument* StartWithNewProjectInProjekte()
    {
        CORVA_Dokument* pDocument = StartWithNewProject();
        g_Options.SetVerzeichnis_Projekte(CDirectory(At("Projekte")));
        return pDocument;
    }
    wxString ProjectWindowTitle() const
    {
        CMDIChildProjectTreeWithFormular* pChild = Frame()->GetActiveProjectChild();
        return pChild != nullptr ? pChild->GetTitle() : wxString();
    }

    CDirectory m_Projects;
};
} // namespace

TEST_F(ProjectSaving, SaveAndSaveAsOfANewProjectWriteTheFileChosenInTheSaveDialog)
{
    for (UINT command : {6011u, 6015u})
    {
        SCOPED_TRACE(command);
        CORVA_Dokument* pDocument = StartWithNewProjectInProjekte();
        ASSERT_NE(pDocument, nullptr);
        pDocument->GetProjekt()->SetBezeichnung(L"Haushalt");
        pDocument->SetModifiedFlag(TRUE);
        CScriptedSavePicker picker;
        picker.Answer = At("Anderswo/Haushalt 2024");
        EXPECT_TRUE(Frame()->RunCommand(command));
        // Proposed in the project folder under the project's name; written with ".orp".
        EXPECT_EQ(picker.Proposed, std::vector<CString>{At("Projekte/Haushalt.orp")});
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Folder / "Anderswo/Haushalt 2024.orp"));
        EXPECT_EQ(pDocument->GetPathName(), At("Anderswo/Haushalt 2024.orp"));
        EXPECT_FALSE(pDocument->IsModified());
        EXPECT_EQ(ProjectWindowTitle(), wxT("Haushalt 2024.orp"));
        EXPECT_EQ(Frame()->GetTitle(), wxT("KELMO-ORVA - Haushalt 2024.orp"));
        // Saved once, "Speichern" writes the file without asking.
        pDocument->SetModifiedFlag(TRUE);
        EXPECT_TRUE(Frame()->RunCommand(6011));
        EXPECT_EQ(picker.Proposed.size(), 1u);
        EXPECT_FALSE(pDocument->IsModified());
        Close();
        std::filesystem::remove(m_Folder / "Anderswo/Haushalt 2024.orp");
    }
}

TEST_F(ProjectSaving, TheNextNewProjectIsProposedInTheFolderOfTheLastProject)
{
    CScriptedSavePicker picker;
    picker.Answer = At("Anderswo/Erstes.orp");
    StartWithNewProjectInProjekte();
    EXPECT_TRUE(Frame()->RunCommand(6015));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_Folder / "Anderswo/Erstes.orp"));
    EXPECT_TRUE(Frame()->RunCommand(6001));
    ASSERT_TRUE(PumpUntil(
        [] {
            return GetActiveProjectDocument() != nullptr &&
                   GetActiveProjectDocument()->GetPathName().IsEmpty();
        }));
    picker.Answer.Empty();
    EXPECT_TRUE(Frame()->RunCommand(6015));
    ASSERT_EQ(picker.Proposed.size(), 2u);
    EXPECT_EQ(picker.Proposed[1], At("Anderswo/Orva-Dokumentenmanagemen.orp"));
    // Cancelled: nothing written, the project still has no file.
    EXPECT_TRUE(GetActiveProjectDocument()->GetPathName().IsEmpty());
}

TEST_F(ProjectSaving, TheCloseQuestionOfANewProjectNamesItAndYesAsksForTheFile)
{
    CORVA_Dokument* pDocument = StartWithNewProjectInProjekte();
    ASSERT_NE(pDocument, nullptr);
    pDocument->GetProjekt()->SetBezeichnung(L"Haushalt");
    pDocument->SetModifiedFlag(TRUE);
    CScriptedSavePicker picker;
    {
        // "Ja", then the save dialog cancelled: the window stays.
        ScopedMessageBoxScript boxes({IDYES});
        EXPECT_TRUE(Frame()->RunCommand(6008));
        PumpFor(100);
        EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Änderungen in Haushalt speichern?"});
        EXPECT_EQ(picker.Proposed, std::vector<CString>{At("Projekte/Haushalt.orp")});
        EXPECT_EQ(GetActiveProjectDocument(), pDocument);
    }
    {
        ScopedMessageBoxScript boxes({IDYES});
        picker.Answer = At("Projekte/Haushalt.orp");
        EXPECT_TRUE(Frame()->RunCommand(6008));
        PumpFor(100);
        EXPECT_EQ(boxes.Shown(), std::vector<CString>{L"Änderungen in Haushalt speichern?"});
        EXPECT_TRUE(std::filesystem::is_regular_file(m_Folder / "Projekte/Haushalt.orp"));
        EXPECT_EQ(GetActiveProjectDocument(), nullptr);
    }
}
