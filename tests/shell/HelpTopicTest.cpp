/*
 * Checks that a page name is answered as a path into orva.chm beside the running executable, and
 * that a second page replaces the first.
 */
#include "shell/HelpTopic.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(HelpTopic, IsTheHelpFileInTheProgramFolderWithThePageOfTheForm)
{
    const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    SetHelpTopic(L"FormCOrdner.htm");
    EXPECT_EQ(GetHelpTopic(), FromUTF8(programFolder + "/orva.chm::/FormCOrdner.htm"));
    SetHelpTopic(L"FormCProjekt.htm");
    EXPECT_EQ(GetHelpTopic(), FromUTF8(programFolder + "/orva.chm::/FormCProjekt.htm"));
}
