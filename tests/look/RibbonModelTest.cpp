// The ribbon's model: its dump in each language against the golden files, and the places
// where one command or one menu must appear as the ribbon shows it.
#include "RibbonDump.h"
#include "ScopedLanguage.h"

#include "look/LanguageText.h"
#include "look/RibbonModel.h"
#include "look/SvgIcons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the line ends as they are stored, since the comparison is exact. A file
    // that cannot be opened gives an empty string and so shows up as a mismatch.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The golden files tests/data/look/ribbon_<language>.txt were made by DumpRibbonModel (a
// mismatch writes the new dump to test-output/look/ for comparison) and checked row by row
// against the ribbon's tables when first committed.
void ExpectDumpMatches(int language, const std::string& name)
{
    // Has to live through the dump, because the texts are picked while the model is written out.
    ScopedLanguage scoped(language);
    const std::string dump = DumpRibbonModel(BuildRibbonModel());
    const std::string golden = ReadFile(std::string(ORVA_TEST_DATA) + "/look/" + name);
    if (dump == golden)
        return;
    // An output stream creates the file but not its directory, so the directory must exist first.
    std::filesystem::create_directories(ORVA_TEST_OUTPUT);
    std::ofstream(std::string(ORVA_TEST_OUTPUT) + "/" + name, std::ios::binary) << dump;
    std::istringstream dumpLines(dump), goldenLines(golden);
    for (int row = 1;; ++row)
    {
        std::string dumpLine = "(no line)", goldenLine = "(no line)";
        // Both streams are read before either result is looked at, which keeps them on the same
        // row even when one ends earlier.
        const bool inGolden = static_cast<bool>(std::getline(goldenLines, goldenLine));
        const bool inDump = static_cast<bool>(std::getline(dumpLines, dumpLine));
        if (!inGolden && !inDump)
            break;
        // A failed ASSERT leaves the function, so only the first differing row is reported and not
        // every row shifted by it.
        ASSERT_EQ(dumpLine, goldenLine) << name << " row " << row << " (language " << language << ")";
    }
    // Reached when all rows agree although the texts do not: "a" with and without a final newline
    // both split into the single row a.
    FAIL() << name << " differs in its line ends";
}

struct GoldenCase
{
    int language;
    const char* file;
};

// googletest finds this by the type of its argument, so it must stay in the namespace of
// GoldenCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << "language " << c.language << ", " << c.file;
}

// Adds nothing of its own; it ties the parameter type to the suite name that TEST_P and the
// instantiation use.
class RibbonGolden : public testing::TestWithParam<GoldenCase>
{
};

TEST_P(RibbonGolden, DumpMatchesTheGoldenFile)
{
    ExpectDumpMatches(GetParam().language, GetParam().file);
}

// Every value but 1 and 2 is German.
INSTANTIATE_TEST_SUITE_P(Languages, RibbonGolden,
                         testing::Values(GoldenCase{0, "ribbon_de.txt"}, GoldenCase{1, "ribbon_en.txt"},
                                         GoldenCase{2, "ribbon_fr.txt"}, GoldenCase{3, "ribbon_de.txt"},
                                         GoldenCase{-1, "ribbon_de.txt"}),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             // The name uses the index because test names must be unique and may
                             // hold only letters, digits and underscores: -1 would not be allowed,
                             // and the German file occurs three times. Language4 is therefore the
                             // case with language -1.
                             return "Language" + std::to_string(info.index);
                         });

TEST(PickLanguageText, FollowsTheLanguageOption)
{
    const struct
    {
        int language;
        const wchar_t* expected;
    } cases[] = {{0, L"Datei"}, {1, L"File"}, {2, L"Fichier"}, {3, L"Datei"}, {-1, L"Datei"}};
    for (const auto& c : cases)
    {
        ScopedLanguage scoped(c.language);
        EXPECT_EQ(PickLanguageText(L"Datei", L"File", L"Fichier"), CString(c.expected)) << c.language;
    }
}

TEST(RibbonModel, ScanIsReachedFromTheMenuHomeAndCapture)
{
    ScopedLanguage german(0);
    const RibbonModel model = BuildRibbonModel();
    // Only the elements themselves are looked at and not their sub-items, so Scan inside a
    // sub-menu does not count as a place of its own.
    std::vector<CString> places;
    for (const RibbonElement& element : model.ApplicationMenu)
        if (element.Id == 6028)
            places.push_back(model.ApplicationButton.Pick() + L":" + element.Label.Pick());
    for (const RibbonCategory& category : model.Categories)
        for (const RibbonPanel& panel : category.Panels)
            for (const RibbonElement& element : panel.Elements)
                if (element.Id == 6028)
                    places.push_back(category.Name.Pick() + L":" + element.Label.Pick());
    // The vector also fixes the order, menu before tabs, and shows that the key after the tab
    // belongs to the label in the menu only.
    EXPECT_EQ(places, (std::vector<CString>{L"Datei:Scannen\tF5", L"Start:Scannen", L"② Erfassen:Scannen"}));
}

TEST(RibbonModel, TheThemeButtonListsTheSixThemesBlackLast)
{
    const RibbonModel model = BuildRibbonModel();
    const RibbonElement* pTheme = FindRibbonElement(model, 6077);
    // Asserted, because the lines below go through the pointer.
    ASSERT_NE(pTheme, nullptr);
    EXPECT_TRUE(pTheme->HasDropDown());
    std::vector<UINT> ids;
    for (const RibbonElement& item : pTheme->SubItems)
    {
        ids.push_back(item.Id);
        EXPECT_EQ(item.Kind, RibbonElementKind::SubItem);
        // All six themes share one small picture, so the entries differ by text and id only.
        EXPECT_EQ(item.SmallImage, 52);
        EXPECT_EQ(item.LargeImage, NoRibbonImage);
    }
    EXPECT_EQ(ids, (std::vector<UINT>{6036, 6065, 6066, 6067, 6068, 6039}));
}

TEST(RibbonModel, ThePaneLayoutButtonOpensTheArrangementMenu)
{
    const RibbonModel model = BuildRibbonModel();
    const RibbonElement* pLayouts = FindRibbonElement(model, 6074);
    ASSERT_NE(pLayouts, nullptr);
    // The flag marks a button whose menu is the arrangement menu, and HasDropDown has to be true
    // for it as well.
    EXPECT_TRUE(pLayouts->PaneLayoutMenu);
    EXPECT_TRUE(pLayouts->HasDropDown());
}

TEST(RibbonModel, QuickAccessAndSearchButton)
{
    const RibbonModel model = BuildRibbonModel();
    // The order matters as much as the content, since the vectors are compared element by element.
    EXPECT_EQ(model.QuickAccessCommands, (std::vector<UINT>{6001, 6004, 6011, 6028, 6042, 6038}));
    for (UINT nId : model.QuickAccessCommands)
        EXPECT_NE(FindRibbonElement(model, nId), nullptr) << nId << " has no button to take its image from";
    EXPECT_EQ(model.SearchButton.Kind, RibbonElementKind::SearchButton);
    EXPECT_EQ(model.SearchButton.Id, 6071u);
    EXPECT_EQ(model.SearchButton.SmallImage, NoRibbonImage);
    EXPECT_EQ(model.SearchButton.LargeImage, NoRibbonImage);
}

// An index outside the 65 icons would leave the button with a blank picture.
TEST(RibbonModel, EveryImageIsOneOfTheCommandIcons)
{
    const RibbonModel model = BuildRibbonModel();
    // The pointers lead into model, so it has to be a named object that outlives the check at the
    // end.
    std::vector<const RibbonElement*> elements;
    // A lambda cannot call itself by name in its own initialiser, so it is passed along as self.
    // The return type is written out because the recursive call comes before it could be deduced.
    auto collect = [&](const RibbonElement& element, auto& self) -> void {
        elements.push_back(&element);
        for (const RibbonElement& item : element.SubItems)
            self(item, self);
    };
    for (const RibbonElement& element : model.ApplicationMenu)
        collect(element, collect);
    for (const RibbonCategory& category : model.Categories)
        for (const RibbonPanel& panel : category.Panels)
            for (const RibbonElement& element : panel.Elements)
                collect(element, collect);
    // Both sizes are checked, and an element may have neither picture; CommandIconId gives 0 for
    // an index without an icon.
    for (const RibbonElement* pElement : elements)
        for (int nImage : {pElement->SmallImage, pElement->LargeImage})
            EXPECT_TRUE(nImage == NoRibbonImage || CommandIconId(nImage) != 0) << pElement->Id << ": " << nImage;
}
} // namespace

// A panel folded into one button shows the small image of its first element that has one.
TEST(PanelImage, IsTheFirstSmallImageOfThePanelsElements)
{
    RibbonPanel panel;
    // An empty panel has nothing to take a picture from and says so with NoRibbonImage.
    EXPECT_EQ(PanelImage(panel), NoRibbonImage);
    RibbonElement separator;
    separator.Kind = RibbonElementKind::Separator;
    RibbonElement scan;
    scan.SmallImage = 3;
    RibbonElement print;
    print.SmallImage = 4;
    // The separator has no picture set and is passed over, so scan with 3 decides, and print with
    // 4 is not reached.
    panel.Elements = {separator, scan, print};
    EXPECT_EQ(PanelImage(panel), 3);
    // Every panel of the program's ribbon has one.
    for (const RibbonCategory& category : BuildRibbonModel().Categories)
        for (const RibbonPanel& shown : category.Panels)
            EXPECT_NE(PanelImage(shown), NoRibbonImage) << ToUTF8(CString(shown.Name.German));
}
