// A change of "Sprache" through the options command: each of the nine panes takes its
// own texts from the new language module, the menus of its buttons included, and from the
// built-in table again on the way back.

#include "../../start/StartFixture.h"

#include "ai/ui/Scripte.h"
#include "calendar/ui/Terminkalender.h"
#include "foundation/system/processes/Exec.h"
#include "foundation/text/stringtables/StringTable.h"
#include "options/Options.h"
#include "options/OptionsDialogShower.h"
#include "panes/ui/Index.h"
#include "panes/ui/IndexListctrl.h"
#include "panes/ui/OrdnerListctrl.h"
#include "panes/ui/Ordnerliste.h"
#include "panes/ui/SuchListctrl.h"
#include "panes/ui/Suchfenster.h"
#include "panes/ui/Vorlagen.h"
#include "platform/FileSystemCalls.h"
#include "project/ORVA_Dokument.h"
#include "scanning/ui/Verzeichnisbaum.h"
#include "shell/ui/MainApp.h"
#include "shell/ui/MainFrame.h"
#include "ui/dialogs/MFCButton.h"
#include "ui/dialogs/MFCMenuButton.h"
#include "viewer/ui/Foto1.h"

#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
const wxString Marked = wxT("EN:");

// The built-in table with every text marked, as the module of "Sprache" 1 beside the
// test program; removed again with the object.
class CMarkedLanguageModule
{
public:
    CMarkedLanguageModule() : m_Path(NativePath(GetProgramFolder()) + "/language/english")
    {
        std::ifstream in(std::string(ORVA_TEST_DATA) + "/../../resources/strings.txt", std::ios::binary);
        std::ostringstream out;
        std::string line;
        while (std::getline(in, line))
        {
            const size_t tab = line.find('\t');
            if (!line.empty() && line[0] != '#' && tab != std::string::npos)
                line.insert(tab + 1, Marked.ToStdString());
            out << line << '\n';
        }
        std::filesystem::create_directories(std::filesystem::path(m_Path).parent_path());
        std::ofstream(m_Path, std::ios::binary) << out.str();
    }
    ~CMarkedLanguageModule() { std::filesystem::remove(m_Path); }

private:
    std::string m_Path;
};

// The texts of a menu button's drop-down, one entry per item.
void AddMenuTexts(std::map<std::string, wxString>& texts, const std::string& what, CMFCMenuButton* pButton)
{
    const wxMenu* pMenu = pButton->GetMenu();
    if (pMenu == nullptr)
        return;
    for (size_t i = 0; i < pMenu->GetMenuItemCount(); ++i)
        texts[what + " " + std::to_string(i)] = pMenu->FindItemByPosition(i)->GetItemLabel();
}

wxString ColumnTitle(wxListCtrl* pList, int column)
{
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    return pList->GetColumn(column, item) ? item.GetText() : wxString();
}

class PaneLanguageTexts : public ProgramStart
{
protected:
    void TearDown() override
    {
        SetOptionsDialogShower({});
        if (!m_bClosed)
            Close();
        g_Options.SetSprache(0);
        SetStringTable(nullptr);
    }

    template <class TPane> TPane* Pane(int nPaneId)
    {
        return dynamic_cast<TPane*>(Frame()->GetPaneWindow(nPaneId));
    }

    // The options command with the language the user picks in its dialog.
    void ChooseLanguage(int nSprache)
    {
        SetOptionsDialogShower(
            [nSprache](COptions& options)
            {
                options.SetSprache(nSprache);
                return TRUE;
            });
        ASSERT_TRUE(Frame()->RunCommand(6002));
        PumpFor(200);
    }

    // The texts that each pane sets again, as the user sees them.
    std::map<std::string, wxString> PaneTexts()
    {
        std::map<std::string, wxString> texts;
        for (const MainFramePane& pane : MainFramePanes)
            texts["caption " + std::to_string(pane.Id)] =
                Frame()->GetDockingManager().GetPane(Frame()->GetPaneWindow(pane.Id)).caption;
        auto* pTemplates = Pane<CVorlagen>(1566);
        for (int id : {CVorlagen::RefreshId, CVorlagen::TakeOverId, CVorlagen::EditId})
            texts["templates button " + std::to_string(id)] = pTemplates->FindWindow(id)->GetLabel();
        auto* pIndex = Pane<CIndex>(1565);
        texts["index button"] = pIndex->GetRefreshButton()->GetLabel();
        AddMenuTexts(texts, "index menu", pIndex->GetRefreshButton());
        texts["index keywords column"] = ColumnTitle(pIndex->GetKeywordList(), 1);
        texts["index documents column"] = ColumnTitle(pIndex->GetDocumentList(), 1);
        auto* pCalendar = Pane<CTerminkalender>(1568);
        texts["calendar button"] = pCalendar->GetRefreshButton()->GetLabel();
        AddMenuTexts(texts, "calendar menu", pCalendar->GetRefreshButton());
        auto* pViewer = Pane<CFoto_1>(1567);
        texts["viewer button"] = pViewer->GetMenuButton()->GetLabel();
        auto* pScanInput = Pane<CVerzeichnisbaum>(1545);
        texts["scan-input button"] = pScanInput->GetButton(CVerzeichnisbaum::takeOverId)->GetLabel();
        auto* pPrompts = Pane<CScripte>(1591);
        texts["prompt label"] =
            dynamic_cast<wxStaticText*>(pPrompts->FindWindow(CScripte::LabelId))->GetLabel();
        texts["prompt button"] = pPrompts->GetButton(CScripte::CopyId)->GetLabel();
        auto* pSearch = Pane<CSuchfenster>(1563);
        texts["search scope"] =
            dynamic_cast<wxChoice*>(pSearch->FindWindow(CSuchfenster::ScopeId))->GetString(0);
        texts["search button"] = pSearch->FindWindow(CSuchfenster::MarkToDeleteId)->GetLabel();
        texts["search column"] = ColumnTitle(pSearch->GetList(), 1);
        texts["folder list column"] = ColumnTitle(Pane<COrdnerliste>(1564)->GetList(), 0);
        return texts;
    }
};

TEST_F(PaneLanguageTexts, EveryPaneTakesItsTextsFromTheNewLanguageAndBack)
{
    CMarkedLanguageModule module;
    g_Options.SetSprache(0);
    Start({CopyFixtureProject(L"project_two_documents.orp")});
    ASSERT_TRUE(PumpUntil([] { return GetActiveProjectDocument() != nullptr; }));
    Frame()->SetSize(wxRect(wxPoint(0, 0), wxSize(1600, 1000)));
    // The scan-input pane in front, wide enough for its buttons' texts.
    Frame()->ShowPaneInFront(1545);
    PumpFor(300);
    const std::map<std::string, wxString> german = PaneTexts();
    for (const auto& [what, text] : german)
    {
        EXPECT_FALSE(text.empty()) << what;
        EXPECT_FALSE(text.StartsWith(Marked)) << what;
    }

    // The tree marks a record once the project is shown, later on a loaded machine; the
    // viewer's button then holds the popup made for it, which the language change replaces.
    auto* pViewer = Pane<CFoto_1>(1567);
    ASSERT_TRUE(PumpUntil([pViewer] {
        const wxMenu* pMenu = pViewer->GetMenuButton()->GetMenu();
        return pMenu != nullptr && pMenu->GetMenuItemCount() > 0 &&
               pMenu->FindItemByPosition(0)->GetId() != static_cast<int>(CFoto_1::openCommandId);
    }));

    // The refresh menus of index and calendar, two items each.
    for (const char* what : {"index menu 1", "calendar menu 1"})
        EXPECT_TRUE(german.contains(what)) << what;

    ChooseLanguage(1);
    const std::map<std::string, wxString> english = PaneTexts();
    EXPECT_EQ(english.size(), german.size());
    for (const auto& [what, text] : english)
        EXPECT_EQ(text, Marked + german.at(what)) << what;
    // The viewer's button gets the popup of its menu resource again, in the new language,
    // in place of the one made for the shown file.
    wxMenu* pViewerMenu = pViewer->GetMenuButton()->GetMenu();
    ASSERT_EQ(pViewerMenu->GetMenuItemCount(), 1u);
    EXPECT_EQ(pViewerMenu->FindItemByPosition(0)->GetId(), static_cast<int>(CFoto_1::openCommandId));
    EXPECT_EQ(pViewerMenu->FindItemByPosition(0)->GetItemLabel(), Marked + wxT("Öffnen"));

    ChooseLanguage(0);
    EXPECT_EQ(PaneTexts(), german);
    pViewerMenu = pViewer->GetMenuButton()->GetMenu();
    ASSERT_EQ(pViewerMenu->GetMenuItemCount(), 1u);
    EXPECT_EQ(pViewerMenu->FindItemByPosition(0)->GetItemLabel(), wxT("Öffnen"));
}
} // namespace
