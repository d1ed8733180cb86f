// Every test runs with a home, XDG folders and TMPDIR of its own, so that the profile, the
// documents folder and temporary files never touch the user's nor another test's. The
// folders are set before any other object of the program is made, so nothing has opened
// the profile yet, and removed at exit by the process that made them (not by a child).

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
        for (const char* name : {"home", "config", "data", "cache", "tmp"})
            std::filesystem::create_directory(m_folder + "/" + name);
        setenv("HOME", (m_folder + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_folder + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_folder + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_folder + "/cache").c_str(), 1);
        setenv("TMPDIR", (m_folder + "/tmp").c_str(), 1);
    }
    ~IsolatedUserFolders()
    {
        std::error_code ignored;
        if (!m_folder.empty() && getpid() == m_owner)
            std::filesystem::remove_all(m_folder, ignored);
    }
    IsolatedUserFolders(const IsolatedUserFolders&) = delete;
    IsolatedUserFolders& operator=(const IsolatedUserFolders&) = delete;

private:
    pid_t m_owner;
    std::string m_folder;
};

// Made before the objects of default priority, whatever the order the files were linked in.
const IsolatedUserFolders g_isolated __attribute__((init_priority(200)));
} // namespace
