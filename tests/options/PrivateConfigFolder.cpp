// The profile of this test program lives in a folder of its own, set before anything
// opens the profile and removed at exit, so the user's settings are never touched.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
class PrivateConfigFolder
{
public:
    PrivateConfigFolder() : m_owner(getpid())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "options-profile-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    }
    ~PrivateConfigFolder()
    {
        std::error_code ignored;
        if (!m_folder.empty() && getpid() == m_owner)
            std::filesystem::remove_all(m_folder, ignored);
    }

private:
    pid_t m_owner;
    std::string m_folder;
};

const PrivateConfigFolder g_configFolder;
} // namespace
