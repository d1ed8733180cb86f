// The settings file commands below their prompts: the path rule, a round trip through a
// file, and a file that is no JSON, which changes nothing.

#include "../../foundation/system/files/ScratchFolder.h"

#include "options/Options.h"
#include "platform/AppProfile.h"
#include "app/commands/SettingsFileCommands.h"

#include <gtest/gtest.h>

#include <filesystem>

// Tests the settings commands without their file dialogs: how a chosen name gets its extension,
// and how options and the window's tree width travel through a JSON file. Failures come back as
// false with a text in the message argument.
TEST(SettingsFileCommandsTest, OnlyANameWithoutExtensionGetsJson)
{
    EXPECT_EQ(WithJsonExtension(L"/tmp/meine"), CString(L"/tmp/meine.json"));
    EXPECT_EQ(WithJsonExtension(L"/tmp/meine.txt"), CString(L"/tmp/meine.txt"));
    // The dot in the folder name a.b must not pass for an extension of the file.
    EXPECT_EQ(WithJsonExtension(L"/tmp/a.b/meine"), CString(L"/tmp/a.b/meine.json"));
}

TEST(SettingsFileCommandsTest, SavedSettingsComeBackWhenLoaded)
{
    CScratchFolder folder;
    const CString path = FromUTF8(folder.Path() + "/einstellungen.json");
    g_Options.SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(1);
    CString message;
    ASSERT_TRUE(SaveSettingsToFile(path, 321, message)) << ToUTF8(message);
    ASSERT_TRUE(std::filesystem::exists(ToUTF8(path)));
    // Option and width are moved away from what was saved, so the checks below pass only if
    // loading brings back 1 and 321.
    g_Options.SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(0);
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", 10);
    ASSERT_TRUE(LoadSettingsFromFile(path, message)) << ToUTF8(message);
    EXPECT_EQ(g_Options.GetBei_parallelen_Ordner_Name_per_Dialog_erfassen(), 1);
    EXPECT_EQ(GetProfileInt(L"MainFrame", L"ProjektTreeSizeX", 0), 321);
}

TEST(SettingsFileCommandsTest, AFileThatIsNoJsonSaysSoAndChangesNothing)
{
    CScratchFolder folder;
    const std::string file = folder.Path() + "/kaputt.json";
    CScratchFolder::Write(file, "{ kein json");
    g_Options.SetBei_parallelen_Ordner_Name_per_Dialog_erfassen(1);
    // Both values are set beforehand, so a partly applied file would show in either of them.
    WriteProfileInt(L"MainFrame", L"ProjektTreeSizeX", 77);
    CString message;
    EXPECT_FALSE(LoadSettingsFromFile(FromUTF8(file), message));
    EXPECT_EQ(message, CString(L"Ungültiges JSON-Format."));
    EXPECT_EQ(GetProfileInt(L"MainFrame", L"ProjektTreeSizeX", 0), 77);
    EXPECT_EQ(g_Options.GetBei_parallelen_Ordner_Name_per_Dialog_erfassen(), 1);
}
