// A click on an entry of an opened project's tree: the form beside it shows the entry,
// an archive's and an import definition's.

#include "StartFixture.h"

#include "foundation/system/paths/ShellFolders.h"
#include "import/Import_aus_Textdatei.h"
#include "project/ORVA_Dokument.h"
#include "app/ui/MainApp.h"
#include "app/ui/MainFrame.h"
#include "app/ui/ProjectChildFrame.h"
#include "support/record_processing/ArchiveWithImports.h"

#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <typeinfo>

namespace
{
// Gives the class of the form at the moment of the call, so it is asked again after each click.
// The name from typeid depends on the compiler and may carry extra characters, so callers search
// it for a part. Without a form the empty string makes that search fail instead of crashing.
std::string FormClassOf(CMDIChildProjectTreeWithFormular* pChild)
{
    wxWindow* pForm = pChild->GetFormWindow();
    return pForm != nullptr ? typeid(*pForm).name() : std::string();
}

TEST_F(ProgramStart, TheFirstClickOnATreeEntryShowsItsForm)
{
    Start({CopyFixtureProject(L"project_two_archives.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CMDIChildProjectTreeWithFormular* pChild = Frame()->GetActiveProjectChild();
    ASSERT_NE(pChild, nullptr);
    auto* pTree = dynamic_cast<wxTreeCtrl*>(pChild->GetTreeWindow());
    ASSERT_NE(pTree, nullptr);
    PumpFor(300);
    // Checked before the click, so that the archive's form found later is known to have come with
    // it.
    const std::string projectForm = FormClassOf(pChild);
    EXPECT_NE(projectForm.find("Projekt"), std::string::npos) << projectForm;
    // The project's entry stands below the tree's hidden root.
    wxTreeItemIdValue cookie;
    const wxTreeItemId project = pTree->GetFirstChild(pTree->GetRootItem(), cookie);
    ASSERT_TRUE(project.IsOk());
    pTree->Expand(project);
    PumpFor(200);
    const wxTreeItemId archive = pTree->GetFirstChild(project, cookie);
    ASSERT_TRUE(archive.IsOk());
    wxRect item;
    // The rectangle exists only for a visible entry, hence the Expand before. The last argument
    // limits it to the text, so its middle is not on the indent or the button.
    ASSERT_TRUE(pTree->GetBoundingRect(archive, item, true));
    // The user's click, on the entry's text.
    wxUIActionSimulator mouse;
    // The simulator takes screen coordinates, the rectangle is in the tree's. An entry at (40, 20)
    // of size 100x18 is clicked at (90, 29) of the tree, then converted.
    mouse.MouseMove(pTree->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
    PumpFor(100);
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return pTree->GetSelection() == archive; }));
    PumpFor(200);
    const std::string archiveForm = FormClassOf(pChild);
    EXPECT_NE(archiveForm.find("Verzeichnis"), std::string::npos) << archiveForm;
}

TEST_F(ProgramStart, AClickOnAnImportDefinitionShowsItsForm)
{
    auto* pDefinition = new CImport_aus_Textdatei; // the project's
    pDefinition->SetDateiname(L"/srv/import/kunden.txt");
    const CString path = GetAppDataFolder() + L"/import.orp";
    // The file must be written before Start is given its path.
    ASSERT_TRUE(SaveProjectWithImport(path, pDefinition));
    Start({path});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    CMDIChildProjectTreeWithFormular* pChild = Frame()->GetActiveProjectChild();
    ASSERT_NE(pChild, nullptr);
    auto* pTree = dynamic_cast<wxTreeCtrl*>(pChild->GetTreeWindow());
    ASSERT_NE(pTree, nullptr);
    PumpFor(300);
    wxTreeItemIdValue cookie;
    const wxTreeItemId project = pTree->GetFirstChild(pTree->GetRootItem(), cookie);
    ASSERT_TRUE(project.IsOk());
    pTree->Expand(project);
    PumpFor(200);
    const wxTreeItemId archive = pTree->GetFirstChild(project, cookie);
    ASSERT_TRUE(archive.IsOk());
    // A second level has to be opened here, since the definition stands one step below the
    // archive.
    pTree->Expand(archive);
    PumpFor(200);
    wxTreeItemId definition;
    // Stops at the first match, as the condition also tests the definition. GetFirstChild sets the
    // cookie anew, so the one used for the levels above can serve again. The label is compared by
    // its beginning, so text after it does not matter.
    for (wxTreeItemId item = pTree->GetFirstChild(archive, cookie); item.IsOk() && !definition.IsOk();
         item = pTree->GetNextChild(archive, cookie))
        if (pTree->GetItemText(item).StartsWith(wxT("Import aus Textdatei")))
            definition = item;
    ASSERT_TRUE(definition.IsOk()) << "the definition stands below its archive";
    wxRect item;
    ASSERT_TRUE(pTree->GetBoundingRect(definition, item, true));
    wxUIActionSimulator mouse;
    mouse.MouseMove(pTree->ClientToScreen(item.GetPosition() + wxPoint(item.width / 2, item.height / 2)));
    PumpFor(100);
    mouse.MouseClick();
    // Waits for the selection first; the form is looked at after more events have run, so that it
    // can follow the selection.
    ASSERT_TRUE(PumpUntil([&] { return pTree->GetSelection() == definition; }));
    PumpFor(200);
    const std::string form = FormClassOf(pChild);
    EXPECT_NE(form.find("CImport_aus_Textdatei_Dialog"), std::string::npos) << form;
}
} // namespace
