/*
 * Checks where the application data and documents folders are found on Linux. Each test points
 * HOME and the XDG variables into its own test folder and reads the answer after each change.
 * ScopedEnvironment restores the variables when the test ends, also after a failed assertion, so
 * later tests see the old environment.
 */
#include "foundation/system/paths/ShellFolders.h"

#include "../CStringPrinter.h"
#include "../files/TestFolder.h"

#include <cstdlib>
#include <map>

namespace
{
// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved)
            if (value.first)
                setenv(name.c_str(), value.second.c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    void Set(const std::string& name, const char* value)
    {
        // Only the first change of a name saves the old value. A later Set, as with XDG_DATA_HOME
        // below, would otherwise save the test's own value and restore that.
        if (!m_saved.count(name))
        {
            const char* old = std::getenv(name.c_str());
            m_saved[name] = {old != nullptr, old != nullptr ? old : ""};
        }
        if (value != nullptr)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    // The flag tells a variable that was not set from one that was empty, so the first is removed
    // again and the second set to empty.
    std::map<std::string, std::pair<bool, std::string>> m_saved;
};
} // namespace

using ShellFolders = TestFolder;

TEST_F(ShellFolders, AppDataFollowsXdgDataHome)
{
    ScopedEnvironment environment;
    environment.Set("HOME", Native("heim").c_str());
    environment.Set("XDG_DATA_HOME", Native("daten/").c_str());
    EXPECT_EQ(GetAppDataFolder(), At("daten"));
    // A relative path is not accepted and counts as if the variable were not set.
    environment.Set("XDG_DATA_HOME", "relativ");
    EXPECT_EQ(GetAppDataFolder(), At("heim/.local/share"));
    environment.Set("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(GetAppDataFolder(), At("heim/.local/share"));
}

TEST_F(ShellFolders, DocumentsComeFromUserDirsElseTheDocumentsFolder)
{
    ScopedEnvironment environment;
    environment.Set("HOME", Native("heim").c_str());
    environment.Set("XDG_CONFIG_HOME", Native("konfig").c_str());
    EXPECT_EQ(GetPersonalFolderFromRegistry(), At("heim/Documents"));

    MakeFolder("konfig");
    // Comments and other entries are skipped, $HOME is replaced, and the escaped quotes belong to
    // the folder's name instead of ending the value.
    Write("konfig/user-dirs.dirs", "# Kommentar\n"
                                   "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                   "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente mit \\\"Zeichen\\\"\"\n");
    EXPECT_EQ(GetPersonalFolderFromRegistry(), At("heim/Dokumente mit \"Zeichen\""));
    Write("konfig/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/ablage/\"\n");
    EXPECT_EQ(GetPersonalFolderFromRegistry(), CString(L"/srv/ablage"));
    // An entry that names the home folder itself is not taken as a documents folder, so the answer
    // falls back to "Documents".
    Write("konfig/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
    EXPECT_EQ(GetPersonalFolderFromRegistry(), At("heim/Documents"));
}
