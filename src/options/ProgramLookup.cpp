/*
 * Turns the text of a path setting into a program file: a path is taken as it stands, a bare name
 * is searched through PATH, where the first hit wins. The result can go to ProgramFolderOf to find
 * data kept beside the program.
 */
#include "options/ProgramLookup.h"

#include "foundation/system/paths/PathQueries.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The regular-file test is needed because folders usually carry the execute bit too.
bool IsExecutableFile(const std::string& path)
{
    struct stat info
    {
    };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}
} // namespace

CString FindProgram(const CString& path)
{
    if (path.IsEmpty())
        return CString();
    if (path.Find(L'/') >= 0)
        return GetPathKind(path) == 1 ? path : CString();

    const char* searchPath = std::getenv("PATH");
    if (searchPath == nullptr)
        return CString();
    const std::string name = ToUTF8(path);
    const std::string folders = searchPath;
    // For "/a:/b" the rounds start at 0 and 3; start then becomes 6, past the length 5, and the
    // loop ends.
    for (size_t start = 0; start <= folders.size();)
    {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        // Empty and relative entries would name the working folder.
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder.back() == '/' ? folder + name : folder + "/" + name;
        if (IsExecutableFile(candidate))
            return FromUTF8(candidate);
    }
    return CString();
}

CString ProgramFolderOf(const CString& program)
{
    // Without a slash ReverseFind gives -1, so Left(0) is empty.
    return program.Left(program.ReverseFind(L'/') + 1);
}
