// The help command's file: the one of the options first, then the one of that name in
// "Dokumentation/html" beside it, else the message naming only the file.

#include "../../foundation/system/files/ScratchFolder.h"

#include "app/commands/HelpFile.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(HelpFileTest, TheProgramFoldersFileComesFirstThenTheDocumentationsElseNone)
{
    CScratchFolder folder;
    const std::filesystem::path help = std::filesystem::path(folder.Path()) / "ORVA.chm";
    const std::filesystem::path documentation = std::filesystem::path(folder.Path()) / "Dokumentation" / "html" / "ORVA.chm";
    const CString helpPath = FromUTF8(help.string());
    EXPECT_TRUE(ResolveHelpFile(helpPath).IsEmpty());
    std::filesystem::create_directories(documentation.parent_path());
    CScratchFolder::Write(documentation.string(), "html");
    EXPECT_EQ(ResolveHelpFile(helpPath), FromUTF8(documentation.string()));
    CScratchFolder::Write(help.string(), "chm");
    EXPECT_EQ(ResolveHelpFile(helpPath), helpPath);
}

// Without a help file the form's help address goes to the browser; with nothing to open
// the message follows.
TEST(HelpFileTest, WithoutAHelpFileTheHelpAddressIsOpened)
{
    CScratchFolder folder;
    const CString helpPath = FromUTF8((std::filesystem::path(folder.Path()) / "orva.chm").string());
    const CString address = helpPath + L"::/FormCOrdner.htm";
    EXPECT_EQ(HelpAddressToOpen(helpPath, address), address);
    EXPECT_TRUE(HelpAddressToOpen(helpPath, CString()).IsEmpty());
    CScratchFolder::Write(ToUTF8(helpPath), "chm");
    EXPECT_EQ(HelpAddressToOpen(helpPath, address), helpPath) << "the help file wins";
}

TEST(HelpFileTest, TheMessageNamesOnlyTheFile)
{
    EXPECT_EQ(MissingHelpFileText(L"/opt/orva/ORVA.chm"), CString(L"Die Hilfedatei 'ORVA.chm' ist nicht vorhanden."));
}
