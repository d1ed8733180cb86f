/*
 * Covers small, separate parts of the shell: bounds of the project tree's width, pane sizes as
 * text, language modules, desktop registration, the status popup's layout and the default
 * printer's name. Most are plain calculations or parsing; the language module and desktop file
 * tests write real files below the application's data folder.
 */
#include "shell/LanguageModule.h"
#include "app/PaneSizes.h"
#include "shell/ProjectTreeWidth.h"
#include "app/ShellFileType.h"

#include "foundation/system/paths/ShellFolders.h"
#include "foundation/system/files/FolderCreation.h"
#include "platform/FileSystemCalls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace
{
TEST(ProjectTreeWidth, StoredWidthsAreBoundedAsTheMainWindowReadsThem)
{
    struct Case
    {
        int stored;
        int width;
    };
    // A stored width below 50 counts as unusable and gives 300, while one above 2000 is cut to
    // 2000. The plain bounding checked below differs at the low end: there 40 becomes 50.
    for (const Case& c : {Case{40, 300}, Case{2500, 2000}, Case{800, 800}, Case{50, 50}, Case{2000, 2000}})
        EXPECT_EQ(StoredProjectTreeWidth(c.stored), c.width) << c.stored;
    EXPECT_EQ(BoundedProjectTreeWidth(40), 50);
    EXPECT_EQ(BoundedProjectTreeWidth(2500), 2000);
}

TEST(PaneSizes, OnlySizesAboveTwentyBothWaysApply)
{
    PaneSize size;
    // Reading and applying are separate steps: "15,300" is well formed, but 15 is not above 20, so
    // the size is read and then not used. A text with just one number is already refused by the
    // parser.
    ASSERT_TRUE(ParsePaneSize(L"15,300", size));
    EXPECT_FALSE(IsPaneSizeApplicable(size));
    ASSERT_TRUE(ParsePaneSize(L"250,21", size));
    EXPECT_TRUE(IsPaneSizeApplicable(size));
    EXPECT_FALSE(ParsePaneSize(L"250", size));
    EXPECT_EQ(PaneSizeText(PaneSize{320, 200}), CString(L"320,200"));
    EXPECT_EQ(PaneSizeEntry(1568), CString(L"Pane-1568"));
}

TEST(LanguageModule, SpracheNamesTheModule)
{
    EXPECT_FALSE(LanguageModuleWanted(0));
    EXPECT_FALSE(LanguageModuleWanted(-1));
    EXPECT_TRUE(LanguageModuleWanted(3));
    EXPECT_EQ(LanguageModulePath(L"/opt/orva/", 1), CString(L"/opt/orva/language/english"));
    EXPECT_EQ(LanguageModulePath(L"/opt/orva/", 2), CString(L"/opt/orva/language/Francais"));
    // A value can be wanted and still have no module: 3 passes the check above but has no name, so
    // callers must expect an empty one.
    EXPECT_EQ(LanguageModuleName(3), CString());
}

TEST(LanguageModule, AModuleFileIsAStringTableAndADamagedOneIsRefused)
{
    const CString folder = GetAppDataFolder() + L"/lang";
    WriteDir(folder, TRUE);
    // Each line holds a number, a tab and the text, and the line starting with # is passed over.
    // The temporary stream is destroyed at the end of the statement, which writes and closes the
    // file before it is loaded.
    std::ofstream(NativePath(folder + L"/english")) << "# English\n150\tKELMO-ORVA\n11015\tDirectory tree\n";
    std::ofstream(NativePath(folder + L"/broken")) << "150 no tab here\n";
    auto table = LoadLanguageModuleFile(folder + L"/english");
    ASSERT_TRUE(table);
    CString text;
    EXPECT_TRUE(table->Lookup(11015, text));
    EXPECT_EQ(text, CString(L"Directory tree"));
    // One line without a tab makes the whole file unusable. A missing file and a folder give no
    // table either.
    EXPECT_FALSE(LoadLanguageModuleFile(folder + L"/broken"));
    EXPECT_FALSE(LoadLanguageModuleFile(folder + L"/missing"));
    EXPECT_FALSE(LoadLanguageModuleFile(folder + L"/"));
}

TEST(ShellFileType, TheDesktopFilesAreWrittenOnlyWhenTheyDiffer)
{
    const CString dataFolder = GetAppDataFolder();
    // True means that something was written, so this relies on a data folder that does not yet
    // hold the same entry.
    EXPECT_TRUE(RegisterShellFileType(L"/opt/my orva/orva"));
    struct stat first{};
    ASSERT_EQ(stat(NativePath(ShellDesktopEntryPath(dataFolder)).c_str(), &first), 0);
    std::ifstream entry(NativePath(ShellDesktopEntryPath(dataFolder)));
    std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    // The program's path contains a blank and must stand in quotes, or the Exec line would be
    // split there. The %f stays outside them as the desktop's placeholder for the opened file.
    EXPECT_NE(text.find("Exec=\"/opt/my orva/orva\" %f\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MimeType=application/x-orva-project;"), std::string::npos);
    std::ifstream mime(NativePath(ShellMimeTypePath(dataFolder)));
    std::string mimeText((std::istreambuf_iterator<char>(mime)), std::istreambuf_iterator<char>());
    EXPECT_NE(mimeText.find("<glob pattern=\"*.orp\"/>"), std::string::npos);

    // The same path again changes nothing and gives false; another path changes the Exec line and
    // gives true.
    EXPECT_FALSE(RegisterShellFileType(L"/opt/my orva/orva"));
    EXPECT_TRUE(RegisterShellFileType(L"/opt/orva/orva"));
}
} // namespace

#include "app/AiStatusPopupGeometry.h"

namespace
{
TEST(AiStatusPopupGeometry, TheTextHeightDecidesTheClientHeight)
{
    struct Case
    {
        int measured;
        int text;
        int bar;
        int client;
    };
    // The text gets 6 more than measured but at least 76: 69 gives 75 and is raised, 70 gives
    // exactly 76, and 120 gives 126. The bar follows 26 below the text height and the client
    // height is 60 above it, so 126 leads to 152 and 186.
    for (const Case& c : {Case{15, 76, 102, 136}, Case{69, 76, 102, 136}, Case{70, 76, 102, 136}, Case{120, 126, 152, 186}})
    {
        const AiStatusPopupGeometry geometry = LayoutAiStatusPopupGeometry(c.measured);
        EXPECT_EQ(geometry.TextHeight, c.text) << c.measured;
        EXPECT_EQ(geometry.BarY, c.bar) << c.measured;
        EXPECT_EQ(geometry.ClientHeight, c.client) << c.measured;
        EXPECT_EQ(geometry.ClientWidth, 420);
    }
}
} // namespace

#include "app/DefaultPrinter.h"

namespace
{
TEST(DefaultPrinter, TheNameIsTakenFromThePrintSystemsLine)
{
    // The name is what follows the colon of this one message. A colon alone is not enough: the
    // "lpstat:" line below has one too and must give an empty name.
    EXPECT_EQ(ParseDefaultPrinterLine(L"system default destination: Buero_Laser"), CString(L"Buero_Laser"));
    EXPECT_EQ(ParseDefaultPrinterLine(L"no system default destination"), CString());
    EXPECT_EQ(ParseDefaultPrinterLine(L"lpstat: No destinations added."), CString());
}
} // namespace
