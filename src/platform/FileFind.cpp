/*
 * Finds folder entries by reading the whole folder at once and then handing out the stored, sorted
 * list. FindFile fills m_entries but selects nothing: FindNextFile must be called before the first
 * entry can be asked about, and m_nNext counts the steps. The getters reach the selected entry
 * through Current, while size and write permission go through Examined, which looks at the file
 * when they are first needed.
 */
#include "platform/FileFind.h"

#include "platform/FileSystemCalls.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace
{
// "*" any run of characters, "?" exactly one.
bool MatchesPattern(const wchar_t* name, const wchar_t* pattern)
{
    // Remembers the last "*" and where the text it covers ends. On a mismatch that star takes one
    // more character and matching resumes behind it: for "aab" and "*ab", the star first covers
    // nothing, fails at the second "a", then covers one "a" and succeeds.
    const wchar_t* star = nullptr;
    const wchar_t* afterStar = nullptr;
    while (*name != L'\0')
    {
        // Tested before the plain comparison, so that a "*" in the file's name cannot use up the
        // wildcard as an ordinary character.
        if (*pattern == L'*')
        {
            star = pattern++;
            afterStar = name;
        }
        else if (*pattern == L'?' || *pattern == *name)
        {
            ++pattern;
            ++name;
        }
        else if (star != nullptr)
        {
            pattern = star + 1;
            name = ++afterStar;
        }
        else
            return false;
    }
    // Stars left over at the end match nothing at all, so "abc*" finds "abc".
    while (*pattern == L'*')
        ++pattern;
    return *pattern == L'\0';
}

CString AbsoluteFolder(const CString& folder)
{
    if (IsNormalAbsolutePath(folder))
        return folder;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(ToUTF8(folder), error);
    if (error)
        return folder;
    CString result = FromUTF8(full.lexically_normal().string());
    // The normal form of "." in /home/u is "/home/u/"; the slash is cut so that GetFilePath can
    // add its own. The root "/" keeps its only character.
    while (result.GetLength() > 1 && result[result.GetLength() - 1] == L'/')
        result.Truncate(result.GetLength() - 1);
    return result;
}
} // namespace

// Writes through a const reference: these three fields are mutable so that the const getters can
// fill them later.
void CFileFind::Examine(const Entry& entry, const struct stat& info)
{
    entry.examined = true;
    entry.size = S_ISREG(info.st_mode) ? static_cast<ULONGLONG>(info.st_size) : 0;
    entry.readOnly = (info.st_mode & S_IWUSR) == 0;
}

CFileFind::Entry CFileFind::EntryOf(const CString& name, const struct stat& info)
{
    Entry entry;
    entry.name = name;
    entry.directory = S_ISDIR(info.st_mode);
    Examine(entry, info);
    return entry;
}

void CFileFind::Close()
{
    m_strRoot.Empty();
    m_searchedFolder.clear();
    m_entries.clear();
    m_nNext = 0;
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    // Drops an earlier search, so one object can serve several in turn.
    Close();
    const CString path = pstrName != nullptr ? CString(pstrName) : CString(L"*.*");
    const int slash = path.ReverseFind(L'/');
    const CString folder = slash < 0 ? CString(L".") : slash == 0 ? CString(L"/") : path.Left(slash);
    const CString pattern = path.Mid(slash + 1);
    if (pattern.IsEmpty())
        return FALSE;
    m_strRoot = AbsoluteFolder(folder);

    // A plain name needs no reading of the folder. Its entry is examined at once, so
    // m_searchedFolder may stay empty.
    if (pattern.FindOneOf(L"*?") < 0)
    {
        struct stat info;
        if (::lstat(ToUTF8(path).c_str(), &info) != 0)
            return FALSE;
        m_entries.push_back(EntryOf(pattern, info));
        return TRUE;
    }

    m_searchedFolder = ToUTF8(folder);
    DIR* dir = ::opendir(m_searchedFolder.c_str());
    if (dir == nullptr)
        return FALSE;
    // Taken literally the pattern would demand a dot; here it also finds names such as "Makefile".
    const bool everything = pattern == L"*.*";
    for (const dirent* item = ::readdir(dir); item != nullptr; item = ::readdir(dir))
    {
        const CString name = FromUTF8(item->d_name);
        if (!everything && !MatchesPattern(name.GetString(), pattern.GetString()))
            continue;
        // The type from the directory saves a call per file; size and permission stay open until
        // Examined fetches them.
        if (item->d_type != DT_UNKNOWN)
        {
            Entry entry;
            entry.name = name;
            entry.directory = item->d_type == DT_DIR;
            m_entries.push_back(std::move(entry));
            continue;
        }
        // A file system that does not say the type in the directory.
        struct stat info;
        // Fails, for instance, when the entry has been removed since it was read; it is then left
        // out.
        if (::fstatat(::dirfd(dir), item->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        m_entries.push_back(EntryOf(name, info));
    }
    ::closedir(dir);
    // readdir promises no order, so sorting makes the result repeatable.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    if (m_nNext >= m_entries.size())
        return FALSE;
    // With three entries the calls answer TRUE, TRUE, FALSE, and the FALSE still selects the third
    // entry. A caller must therefore handle the entry after the call and before testing the
    // answer. Further calls answer FALSE and stay on the last entry.
    ++m_nNext;
    return m_nNext < m_entries.size() ? TRUE : FALSE;
}

const CFileFind::Entry* CFileFind::Current() const
{
    // Null before the first FindNextFile and after Close. The pointer goes into m_entries and
    // holds until the next FindFile or Close.
    return m_nNext > 0 && m_nNext <= m_entries.size() ? &m_entries[m_nNext - 1] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* entry = Current();
    return entry != nullptr ? entry->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* entry = Current();
    if (entry == nullptr)
        return CString();
    // The root already ends with a slash; adding one would give "//etc".
    return m_strRoot == L"/" ? m_strRoot + entry->name : m_strRoot + L"/" + entry->name;
}

CString CFileFind::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return m_strRoot;
}

const CFileFind::Entry* CFileFind::Examined() const
{
    const Entry* entry = Current();
    if (entry == nullptr || entry->examined)
        return entry;
    // Set before the attempt, so a failing lstat is not repeated; the entry then keeps size 0 and
    // counts as writable.
    entry->examined = true;
    struct stat info;
    if (::lstat((m_searchedFolder + "/" + ToUTF8(entry->name)).c_str(), &info) == 0)
        Examine(*entry, info);
    return entry;
}

ULONGLONG CFileFind::GetLength() const
{
    const Entry* entry = Examined();
    return entry != nullptr ? entry->size : 0;
}

BOOL CFileFind::IsDirectory() const
{
    // Needs no look at the file, since the type was stored by FindFile.
    const Entry* entry = Current();
    return entry != nullptr && entry->directory ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    const Entry* entry = Current();
    return entry != nullptr && entry->directory && (entry->name == L"." || entry->name == L"..") ? TRUE
                                                                                                 : FALSE;
}

BOOL CFileFind::IsReadOnly() const
{
    const Entry* entry = Examined();
    return entry != nullptr && entry->readOnly ? TRUE : FALSE;
}
