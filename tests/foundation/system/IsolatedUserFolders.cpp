// Every test of this program runs with a home, XDG folders and TMPDIR of its own, so
// that the profile, the documents folder and temporary files never touch the user's.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
class IsolatedUserFolders
{
public:
    IsolatedUserFolders() : m_owner(getpid())
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") + "/orva-home-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        m_folder = pattern;
        for (const char* name : {"home", "config", "data", "tmp"})
            std::filesystem::create_directory(m_folder + "/" + name);
        setenv("HOME", (m_folder + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
    }
    ~IsolatedUserFolders()
    {
        std::error_code ignored;
        if (!m_folder.empty() && getpid() == m_owner)
            std::filesystem::remove_all(m_folder, ignored);
    }

private:
    pid_t m_owner;
    std::string m_folder;
};

const IsolatedUserFolders g_isolated;
} // namespace
