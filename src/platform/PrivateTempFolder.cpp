#include "platform/PrivateTempFolder.h"

#include <cstdlib>
#include <ftw.h>
#include <stdio.h>
#include <string>
#include <unistd.h>

namespace
{
int RemoveEntry(const char* path, const struct stat*, int, FTW*)
{
    remove(path);
    return 0;
}

class PrivateFolder
{
public:
    PrivateFolder() : m_owner(getpid())
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = base != nullptr && base[0] == '/' ? base : "/tmp";
        while (pattern.size() > 1 && pattern.back() == '/')
            pattern.pop_back();
        pattern += "/orva-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    // Only the process that made the folder removes it, not a forked child; links
    // inside are removed as links and never followed.
    ~PrivateFolder()
    {
        if (!m_path.empty() && getpid() == m_owner)
            nftw(m_path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    const std::string& Path() const { return m_path; }

private:
    pid_t m_owner;
    std::string m_path;
};
} // namespace

CString GetPrivateTempFolder()
{
    static PrivateFolder folder;
    if (folder.Path().empty())
        return CString();
    return FromUTF8(folder.Path() + "/");
}
