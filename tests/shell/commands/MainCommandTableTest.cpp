// The table of the main window's menu bar: its ids are unique, the keys name commands of
// the table, and the rules give the expected state on a few program states.

#include "../../documents/DocumentFolderFixture.h"

#include "platform/Menu.h"
#include "shell/commands/MainCommandTable.h"

#include <map>
#include <set>

namespace
{
class MainCommandTableTest : public DocumentFolderTest
{
};

// Looks the command up by id and evaluates its rule against the given state. The expectation does
// not stop the test: an unknown id is reported with its number and yields a default state, so the
// caller's remaining checks still run.
CommandUiState Rule(UINT id, const CommandState& state)
{
    const MainCommand* pCommand = FindMainCommand(id);
    EXPECT_NE(pCommand, nullptr) << id;
    return pCommand != nullptr ? EvaluateCommandRule(*pCommand, state) : CommandUiState{};
}
} // namespace

TEST_F(MainCommandTableTest, EveryIdIsUniqueAndEveryKeyedCommandIsInTheTable)
{
    std::set<UINT> ids;
    // The insert reports false for an id already in the set, so a duplicate fails with its number.
    // The filled set then serves the lookup of the keyed commands below.
    for (const MainCommand& command : AllMainMenuCommands())
        EXPECT_TRUE(ids.insert(command.Id).second) << command.Id;
    EXPECT_EQ(MainMenuPopups().size(), 8u);
    // The keys of the application's accelerator table, named in the texts.
    for (UINT id : {6013u, 6052u, 6056u, 6028u, 6046u, 6000u, 6007u, 6003u, 6006u, 6019u, 6045u, 6057u, 6060u, 6064u})
        EXPECT_TRUE(ids.contains(id)) << id;
}

TEST_F(MainCommandTableTest, TheMenuResourceHasThePopupsInOrder)
{
    RegisterMainMenu();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(MainMenuId));
    ASSERT_EQ(menu.GetMenuItemCount(), 8);
    CString text;
    // Positions count from zero, so this is the fifth popup; the submenu at 2 below is the third.
    menu.GetMenuString(4, text, MF_BYPOSITION);
    EXPECT_EQ(text, CString(L"E&xtras"));
    CMenu* pErfassen = menu.GetSubMenu(2);
    ASSERT_NE(pErfassen, nullptr);
    // Here the number is a command id, not a position, so the entry is found wherever it stands in
    // the popup.
    pErfassen->GetMenuString(6052, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString(L"&Neuer paralleler Ordner\tF2"));
}

// Alt with a menu's key opens that menu only when no other menu of the bar has the key.
TEST_F(MainCommandTableTest, NoTwoMenusOfTheBarShareTheirKey)
{
    std::map<wchar_t, CString> keys;
    for (const MainMenuPopup& popup : MainMenuPopups())
    {
        const CString text = popup.Text;
        const int amp = text.Find(L'&');
        // Find gives -1 for a text without an ampersand. Stopping here keeps the next line from
        // taking the first letter as the key.
        ASSERT_GE(amp, 0) << ToUTF8(text);
        CString key = text.Mid(amp + 1, 1);
        // Folded to one case, so that "&x" and "&X" count as the same key.
        key.MakeUpper();
        // An emplace on a taken key leaves the first entry in place, so the message can name both
        // menus: the present one and the one that had the key before.
        const auto [known, added] = keys.emplace(key[0], text);
        EXPECT_TRUE(added) << ToUTF8(text) << " and " << ToUTF8(known->second);
    }
}

TEST_F(MainCommandTableTest, TheRulesFollowTheProgramState)
{
    CDokumentendatei* pDocument = AddDocument(L"Rechnung", L"Rechnung.pdf");
    CommandState none;
    CommandState project;
    project.ActiveProjectDocument = true;
    project.Marked = m_Document->GetProjekt();
    // Each further state is a copy with one field changed, so two cases that differ in their
    // result show which field decides. The marked entry goes from project to folder to document.
    CommandState folder = project;
    folder.Marked = m_pOrdner;
    CommandState document = project;
    document.Marked = pDocument;
    CommandState documentWithAi = document;
    documentWithAi.AiCommandsEntered = true;
    CommandState folderWithAi = folder;
    folderWithAi.AiCommandsEntered = true;

    struct Case
    {
        UINT id;
        const CommandState* state;
        bool enabled;
    };
    // Read by id: 6015 needs an active project, and 6093 a marked folder or document, not the
    // project itself. 2000 is off for the project and on for a document. 6120 wants a document
    // together with the AI commands, while 6078 with them also takes a folder. 6052 is on even
    // with nothing open.
    const Case cases[] = {
        {6015, &none, false},          {6015, &project, true},       {6093, &none, false},
        {6093, &project, false},       {6093, &folder, true},        {6093, &document, true},
        {2000, &project, false},       {2000, &document, true},      {6120, &document, false},
        {6120, &documentWithAi, true}, {6120, &folderWithAi, false}, {6078, &folder, false},
        {6078, &folderWithAi, true},   {6078, &documentWithAi, true}, {6052, &none, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rule(c.id, *c.state).Enabled, c.enabled) << c.id;
}

TEST_F(MainCommandTableTest, ChecksFollowScanModeLookOptionAndPanes)
{
    CommandState state;
    state.ConnectedScanMode = true;
    state.CurrentLook = 6065;
    state.VisiblePanes = {1563};
    state.ViewerShowsFile = true;
    // Pages count from zero: on page 0 of 2 there is only a next page, so 6051 is enabled and 6048
    // is not. On page 1, the last, it is the other way round.
    state.ViewerPage = 0;
    state.ViewerPageCount = 2;
    EXPECT_TRUE(Rule(6000, state).Checked);
    EXPECT_FALSE(Rule(6007, state).Checked);
    EXPECT_TRUE(Rule(6065, state).Checked);
    EXPECT_FALSE(Rule(6036, state).Checked);
    EXPECT_TRUE(Rule(6037, state).Checked);
    EXPECT_FALSE(Rule(6014, state).Checked);
    EXPECT_FALSE(Rule(6048, state).Enabled);
    EXPECT_TRUE(Rule(6051, state).Enabled);
    state.ViewerPage = 1;
    EXPECT_TRUE(Rule(6048, state).Enabled);
    EXPECT_FALSE(Rule(6051, state).Enabled);
    // The same command is enabled in the layout test while this flag keeps its default, so the
    // flag alone turns it off here.
    state.HandlerEntered = false;
    EXPECT_FALSE(Rule(6079, state).Enabled);
}

TEST_F(MainCommandTableTest, TheLayoutCommandsAreCheckedByTheChosenLayout)
{
    CommandState state;
    const struct
    {
        int layout;
        bool ribbon;
        bool classic;
    } cases[] = {{0, true, false}, {1, false, true}};
    for (const auto& c : cases)
    {
        state.MainWindowLayout = c.layout;
        EXPECT_EQ(Rule(6079, state).Checked, c.ribbon) << c.layout;
        EXPECT_EQ(Rule(6090, state).Checked, c.classic) << c.layout;
        // The other of the two layouts shows the classic one's check.
        EXPECT_EQ(Rule(6091, state).Checked, c.classic) << c.layout;
        EXPECT_FALSE(Rule(6092, state).Checked) << c.layout;
        // The check does not affect whether a command can be chosen: the layout in use stays
        // enabled like the others.
        for (UINT id : {6079u, 6090u, 6091u, 6092u})
            EXPECT_TRUE(Rule(id, state).Enabled) << id;
    }
    state.HandlerEntered = false;
    for (UINT id : {6079u, 6090u, 6091u, 6092u})
        EXPECT_FALSE(Rule(id, state).Enabled) << id;
}

// Exactly the commands with a checked state are check items: the scan modes, the folder
// option, the designs, the pane toggles and the layouts.
TEST_F(MainCommandTableTest, EveryCommandWithACheckedStateAndNoOtherIsACheckItem)
{
    // The expected answer for the whole table: an id in this set must have a rule that checks, and
    // an id outside it must not.
    const std::set<UINT> checking = {6000, 6007, 6053, 6036, 6065, 6066, 6067, 6068, 6039, 6014, 6022, 6029,
                                     6037, 6040, 6043, 6047, 6050, 6054, 6079, 6090, 6091};
    std::vector<MainCommand> commands = AllMainMenuCommands();
    // The two ids are looked up directly, so they are tested whether or not the menu list holds
    // them: 6091 as a check item, 2000 as a plain command.
    commands.push_back(*FindMainCommand(6091));
    commands.push_back(*FindMainCommand(2000));
    // Comparing the two truth values catches both mistakes, a missing check and a superfluous one.
    for (const MainCommand& command : commands)
        EXPECT_EQ(RuleChecks(command.Rule), checking.contains(command.Id)) << command.Id;
}

