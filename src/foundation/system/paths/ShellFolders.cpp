#include "foundation/system/paths/ShellFolders.h"

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace
{
std::string HomeFolder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
std::string BaseFolder(const char* variable, const char* belowHome)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return value;
    const std::string home = HomeFolder();
    return home.empty() ? home : home + "/" + belowHome;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The file writes its values shell-escaped: a backslash makes the next character plain.
std::string Unescaped(const std::string& value)
{
    std::string plain;
    for (size_t i = 0; i < value.size(); ++i)
        plain += value[i] == '\\' && i + 1 < value.size() ? value[++i] : value[i];
    return plain;
}

// The line XDG_DOCUMENTS_DIR="$HOME/…" or XDG_DOCUMENTS_DIR="/…" of user-dirs.dirs.
std::string DocumentsFolderFromUserDirs(const std::string& home)
{
    const std::string config = BaseFolder("XDG_CONFIG_HOME", ".config");
    if (config.empty())
        return std::string();
    std::ifstream file(config + "/user-dirs.dirs");
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    std::string found;
    for (std::string line; std::getline(file, line);)
    {
        if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = Unescaped(line.substr(key.size(), line.size() - key.size() - 1));
        if (value.compare(0, 5, "$HOME") == 0 && (value.size() == 5 || value[5] == '/'))
            value = home + value.substr(5);
        if (!value.empty() && value[0] == '/')
            found = value;
    }
    // A documents folder set to the home folder itself means "none".
    return WithoutTrailingSlash(found) == WithoutTrailingSlash(home) ? std::string() : found;
}
} // namespace

CString GetPersonalFolderFromRegistry()
{
    const std::string home = HomeFolder();
    if (home.empty())
        return CString();
    const std::string documents = DocumentsFolderFromUserDirs(home);
    return FromUTF8(WithoutTrailingSlash(documents.empty() ? home + "/Documents" : documents));
}

CString GetAppDataFolder()
{
    return FromUTF8(WithoutTrailingSlash(BaseFolder("XDG_DATA_HOME", ".local/share")));
}
