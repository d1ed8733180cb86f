// The folder's context menu as the toolkit shows it: the menu 12048 a folder answers,
// made into a wxMenu the way the project tree's view does.
#include "../FolderTestSupport.h"

#include "folders/OrdnerCommands.h"
#include "platform/Menu.h"
#include "platform/wx/WxMenu.h"

#include <wx/menu.h>

#include <vector>

namespace
{
// Builds a folder's context menu, converts it to a wxMenu and compares the result with a table of
// ids and labels. The commands sit one level down, in a submenu under a single top item, so the
// test first steps through that item and then compares position by position.
class FolderMenuWindowTest : public FolderTreeTest
{
};
} // namespace

TEST_F(FolderMenuWindowTest, TheToolkitMenuShowsTheFifteenCommandsInOrderAllEnabled)
{
    COrdner* pFolder = AddFolder(L"Akte");
    CMenu* pMenu = pFolder->GetContextMenu();
    ASSERT_NE(pMenu, nullptr);
    std::unique_ptr<wxMenu> pShown = MakeWxMenu(*pMenu);
    ASSERT_EQ(pShown->GetMenuItemCount(), 1u);
    // GetItemLabel keeps the ampersand that marks the access key, so it belongs to the expected
    // text.
    EXPECT_EQ(pShown->FindItemByPosition(0)->GetItemLabel(), wxString(L"&Popupmenü"));
    // The submenu stays the property of pShown, which must live until the loop is done.
    wxMenu* pPopup = pShown->FindItemByPosition(0)->GetSubMenu();
    ASSERT_NE(pPopup, nullptr);
    // The order of the rows is part of the check: row i is compared with the item at position i. A
    // command added to the folder's menu needs its row at the same place here.
    const std::vector<std::pair<int, const wchar_t*>> expected = {
        {ID_ORDNER_KOPIEREN, L"Kopieren"},
        {ID_ORDNER_LOESCHEN, L"Löschen"},
        {ID_ORDNER_EINFUEGEN, L"Einfügen"},
        {ID_ORDNER_NEUE_MAPPE, L"Neue Mappe"},
        {ID_ORDNER_NEUER_UNTERORDNER, L"Neuer untergeordneter Ordner"},
        {ID_ORDNER_NEUER_PARALLELORDNER, L"Neuer paralleler Ordner"},
        {ID_ORDNER_DOKUMENT_IMPORTIEREN, L"Dokument importieren"},
        {ID_ORDNER_MARKIERTE_VERSCHIEBEN, L"markierte Dokumente/Ordner hierher verschieben"},
        {ID_ORDNER_IM_EXPLORER, L"Ordner im Dateimanager öffnen"},
        {ID_ORDNER_PFAD_KOPIEREN, L"Pfadname in die Zwischenablage kopieren"},
        {ID_ORDNER_TEXT_ALS_DOKUMENT, L"Text aus Zwischenablage als Dokument einfügen"},
        {ID_ORDNER_REGISTER_ANLEGEN, L"Register anlegen"},
        {ID_ORDNER_SCHLUESSELWORT, L"Bei allen Dokumenten im Ordner ein Schlüsselwort hinterlegen"},
        {ID_ORDNER_TESTXML, L"TestXml"},
        {ID_ORDNER_KI_ANALYSE, L"KI-Analyse für alle unbearbeiteten Dokumente"}};
    // Stops the test on a different count, so the loop does not ask for positions the menu lacks.
    ASSERT_EQ(pPopup->GetMenuItemCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const wxMenuItem* pItem = pPopup->FindItemByPosition(i);
        EXPECT_EQ(pItem->GetId(), expected[i].first) << i;
        EXPECT_EQ(pItem->GetItemLabel(), wxString(expected[i].second)) << i;
        EXPECT_TRUE(pItem->IsEnabled()) << i;
        EXPECT_FALSE(pItem->IsSeparator()) << i;
    }
}
