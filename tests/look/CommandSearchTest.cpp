// The command search over the ribbon's model: the keyword table, the cleaning of
// captions, what the collection lists and how a query matches.
#include "ScopedLanguage.h"

#include "foundation/text/encodings/Utf8Codec.h"
#include "look/CommandSearch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Checks the command search from its parts up to whole queries: the keywords and the cleaned
// captions first, then the list collected from the ribbon model, the matching over that list and
// the stepping through its rows. Matches are pointers into the collected list, so the tests keep
// that list in a local variable while they read them. Tests that expect German texts set the
// language before they build the model.
std::vector<UINT> Ids(const std::vector<const CommandSearchEntry*>& entries)
{
    std::vector<UINT> ids;
    for (const CommandSearchEntry* pEntry : entries)
        ids.push_back(pEntry->nID);
    return ids;
}

// Returns a pointer into the given list, or null when the id is missing; callers assert on null
// before they read it.
const CommandSearchEntry* Find(const std::vector<CommandSearchEntry>& commands, UINT nId)
{
    const auto found =
        std::find_if(commands.begin(), commands.end(), [nId](const CommandSearchEntry& e) { return e.nID == nId; });
    return found == commands.end() ? nullptr : &*found;
}

TEST(CommandKeywords, ComeFromTheTableByCommand)
{
    struct Case
    {
        UINT Id;
        LPCWSTR Keywords;
    };
    // The keywords are lower case and spell umlauts out, as in "menue". Both 6001, a listed
    // command without keywords, and the unknown 0 give an empty text.
    const Case cases[] = {
        {6028, L"scan scanner twain wia einzug"},
        {6002, L"einstellungen optionen konfiguration settings"},
        {6074, L"panel fenster ansicht bereich anordnung verwalten"},
        {6077, L"design theme farbe layout optik"},
        {6120, L"ki ai analyse ollama scripte erschliessen"},
        {6057, L"explorer dateimanager ordner pfad verwalten"},
        {6062, L"ocr texterkennung text erkennen"},
        {6092, L"layout ribbon menue menu symbolleiste toolbar ansicht klassisch anpassen"},
        {6001, L""},
        {0, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCommandKeywords(c.Id), CString(c.Keywords)) << c.Id;
}

TEST(NormalizeCaption, DropsMarksShortcutAndBlanks)
{
    struct Case
    {
        LPCWSTR Text;
        LPCWSTR Caption;
    };
    // The text is cut at the tab and every ampersand goes, even a doubled one. Blanks are trimmed
    // only at the ends, so "Drucken && Senden" keeps two blanks in the middle.
    const Case cases[] = {
        {L"&Öffnen\tStrg+O", L"Öffnen"},
        {L"Drucken && Senden", L"Drucken  Senden"},
        {L"  Speichern  ", L"Speichern"},
        {L"\tF5", L""},
        {L"&", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeCaption(c.Text), CString(c.Caption)) << EncodeUtf8(c.Text);
}

TEST(CommandSearch, TheSeparatorIsBlankTriangleBlank)
{
    EXPECT_EQ(CString(CommandLocationSeparator), CString(L" \u25B8 "));
}

TEST(CommandCollection, ListsEachCommandOnceWhereItStandsFirst)
{
    ScopedLanguage german(0);
    const std::vector<CommandSearchEntry> commands = CollectRibbonCommands(BuildRibbonModel());
    ASSERT_FALSE(commands.empty());
    // The application menu comes first: its "Scannen\tF5" wins over the panel's button.
    const CommandSearchEntry* pScan = Find(commands, 6028);
    ASSERT_NE(pScan, nullptr);
    EXPECT_EQ(pScan->strCaption, CString(L"Scannen"));
    EXPECT_EQ(pScan->strLocation, CString(L"Datei"));
    EXPECT_EQ(commands.front().nID, 6001u);
    std::vector<UINT> ids;
    for (const CommandSearchEntry& entry : commands)
    {
        EXPECT_NE(entry.nID, 0u);
        EXPECT_NE(entry.nID, static_cast<UINT>(-1));
        EXPECT_NE(entry.nID, 6071u);
        // The id is counted before it is added, so a count above 0 means that an earlier entry
        // already had it.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), entry.nID), 0) << entry.nID;
        ids.push_back(entry.nID);
    }
}

TEST(CommandCollection, SubItemsCarryTheirButtonInTheLocation)
{
    ScopedLanguage german(0);
    const std::vector<CommandSearchEntry> commands = CollectRibbonCommands(BuildRibbonModel());
    // The scan button's sub-item in the application menu.
    const CommandSearchEntry* pSelect = Find(commands, 6023);
    ASSERT_NE(pSelect, nullptr);
    EXPECT_EQ(pSelect->strLocation, CString(L"Datei \u25B8 Scannen"));
    // The arrangement button's drop-down lists the built-in arrangements.
    const CommandSearchEntry* pAll = Find(commands, 6084);
    ASSERT_NE(pAll, nullptr);
    EXPECT_EQ(pAll->strCaption, CString(L"Alle Fenster"));
    // Only the end of the path is compared, so the test does not depend on the names above the
    // button; Find gives -1 when the text is missing.
    EXPECT_NE(pAll->strLocation.Find(L"\u25B8 Fensteranordnung"), -1);
    // A theme of the "Design" button.
    const CommandSearchEntry* pDark = Find(commands, 6039);
    ASSERT_NE(pDark, nullptr);
    EXPECT_NE(pDark->strLocation.Find(L"\u25B8 Design"), -1);
}

TEST(CommandMatching, QueriesFindTheirCommands)
{
    ScopedLanguage german(0);
    const std::vector<CommandSearchEntry> commands = CollectRibbonCommands(BuildRibbonModel());
    const std::vector<UINT> options = Ids(MatchCommands(commands, L"optionen"));
    EXPECT_NE(std::find(options.begin(), options.end(), 6002u), options.end());

    std::vector<UINT> twain = Ids(MatchCommands(commands, L"  TWAIN "));
    // Matches come in list order, so they are sorted before the comparison. The set is exact:
    // another command that matches "twain" fails the test.
    std::sort(twain.begin(), twain.end());
    EXPECT_EQ(twain, (std::vector<UINT>{6000, 6007, 6023, 6028}));
}

TEST(CommandMatching, FoldsOnlyAToZAndKeepsWordOrder)
{
    ScopedLanguage german(0);
    const std::vector<CommandSearchEntry> commands = CollectRibbonCommands(BuildRibbonModel());
    // A query may match inside a word. "ffnen" finds the command while "öffnen" does not, because
    // folding leaves the capital Ö in the searched text as it is.
    const std::vector<UINT> open = Ids(MatchCommands(commands, L"ffnen"));
    EXPECT_NE(std::find(open.begin(), open.end(), 6004u), open.end());
    const std::vector<UINT> lowerUmlaut = Ids(MatchCommands(commands, L"öffnen"));
    EXPECT_EQ(std::find(lowerUmlaut.begin(), lowerUmlaut.end(), 6004u), lowerUmlaut.end());
    EXPECT_EQ(FoldAsciiLower(L"ÖFFNEN Äb"), CString(L"Öffnen Äb"));

    // The last member is the searched text and must already be folded. Both "projekt" and "neu"
    // occur in it, but "projekt neu" does not occur as one piece, so it finds nothing.
    const std::vector<CommandSearchEntry> one = {
        {6001, L"Neues Projekt", L"Datei", FoldAsciiLower(L"Neues Projekt Datei ")}};
    EXPECT_TRUE(MatchCommands(one, L"projekt neu").empty());
    EXPECT_EQ(MatchCommands(one, L"neues projekt").size(), 1u);
}

TEST(CommandMatching, AnEmptyOrBlankQueryListsAllInOrder)
{
    // No language is set, as the result is compared only with the list itself.
    const std::vector<CommandSearchEntry> commands = CollectRibbonCommands(BuildRibbonModel());
    for (LPCWSTR query : {L"", L"   "})
    {
        const std::vector<const CommandSearchEntry*> all = MatchCommands(commands, query);
        // Stops the test on a different size, as the loop below indexes both lists together.
        ASSERT_EQ(all.size(), commands.size());
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i], &commands[i]);
    }
}

TEST(CommandMatching, AnEmptyModelListsNothing)
{
    EXPECT_TRUE(MatchCommands(CollectRibbonCommands(RibbonModel{}), L"").empty());
}

TEST(CommandRowStep, StaysWithinTheList)
{
    struct Case
    {
        int Selected;
        int Rows;
        bool Down;
        int Expected;
    };
    // Steps stop at the ends and do not wrap: from row 4 of 5, down stays at 4. Without a
    // selection (-1) both directions go to row 0, and an empty list keeps -1.
    const Case cases[] = {
        {4, 5, true, 4}, {0, 5, false, 0}, {-1, 5, true, 0}, {-1, 5, false, 0},
        {2, 5, true, 3}, {2, 5, false, 1}, {-1, 0, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepCommandRow(c.Selected, c.Rows, c.Down), c.Expected) << c.Selected << " " << c.Rows;
}
} // namespace
