/*
 * Joins paths as text without asking the file system. BuildFilename and LexicallyNormalPath take
 * "/" and "\" as separators, CombinePaths splits at "/" alone, and both ways use Elements to split
 * and Joined to put the rest together. The kept list works as a stack: a ".." removes the name
 * before it. CombineFolderAndFileName stays apart and folds nothing.
 */
#include "foundation/system/paths/PathJoining.h"

#include <vector>

namespace
{
bool IsSeparator(wchar_t ch)
{
    return ch == L'/' || ch == L'\\';
}

bool IsAsciiLetter(wchar_t ch)
{
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z');
}

// "scheme://…", the scheme made of letters, digits, "+", "-" and "." after a letter.
bool IsAddress(const CString& path)
{
    const int colon = path.Find(L"://");
    if (colon <= 0 || !IsAsciiLetter(path[0]))
        return false;
    for (int i = 1; i < colon; ++i)
    {
        const wchar_t ch = path[i];
        if (!IsAsciiLetter(ch) && !(ch >= L'0' && ch <= L'9') && ch != L'+' && ch != L'-' && ch != L'.')
            return false;
    }
    return true;
}

// The elements between separators; empty elements are dropped.
std::vector<CString> Elements(const CString& path, bool backslashSeparates)
{
    std::vector<CString> elements;
    CString element;
    for (int i = 0; i < path.GetLength(); ++i)
    {
        const wchar_t ch = path[i];
        if (ch == L'/' || (backslashSeparates && ch == L'\\'))
        {
            if (!element.IsEmpty())
                elements.push_back(element);
            element.Empty();
        }
        else
            element += ch;
    }
    if (!element.IsEmpty())
        elements.push_back(element);
    return elements;
}

CString Joined(bool rooted, const std::vector<CString>& elements, bool trailingSeparator)
{
    CString path = rooted ? CString(L"/") : CString();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (i > 0)
            path += L'/';
        path += elements[i];
    }
    // Without elements a rooted path is already "/", and another separator would make it "//".
    if (trailingSeparator && !elements.empty())
        path += L'/';
    return path;
}

// One "/" between elements, none of them "." or "..", and no backslash: the path is its
// own normal form. Most paths the program builds are, so they are not taken apart.
bool IsNormalAlready(const CString& path)
{
    const wchar_t* chars = path.GetString();
    const int length = path.GetLength();
    int start = 0;
    // The loop runs one step past the end and takes a "/" there, so the last element is tested
    // like the others.
    for (int i = 0; i <= length; ++i)
    {
        const wchar_t ch = i < length ? chars[i] : L'/';
        if (ch == L'\\')
            return false;
        if (ch != L'/')
            continue;
        const int size = i - start;
        // An empty element is allowed at the start (the root) and at the end (one trailing "/");
        // in between it means a doubled separator, as in "/A//B".
        if ((size == 0 && i > 0 && i < length) || (size == 1 && chars[start] == L'.') ||
            (size == 2 && chars[start] == L'.' && chars[start + 1] == L'.'))
            return false;
        start = i + 1;
    }
    return true;
}
} // namespace

CString LexicallyNormalPath(const CString& path)
{
    if (path.IsEmpty() || IsNormalAlready(path))
        return path;
    const bool rooted = IsSeparator(path[0]);
    // A path that ends in a separator, ".", or a folded "..", names a folder and keeps
    // one separator at its end.
    bool trailing = IsSeparator(path[path.GetLength() - 1]);
    std::vector<CString> kept;
    const std::vector<CString> elements = Elements(path, true);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const bool last = i + 1 == elements.size();
        const CString& element = elements[i];
        if (element == L".")
        {
            trailing = trailing || last;
            continue;
        }
        if (element == L"..")
        {
            // A relative path keeps the ".." steps it cannot fold, and these must not cancel one
            // another: "A/../../B" becomes "../B", and "../../B" stays as it is.
            if (!kept.empty() && kept.back() != L"..")
            {
                kept.pop_back();
                trailing = trailing || last;
                continue;
            }
            if (rooted)
            {
                trailing = trailing || last;
                continue;
            }
        }
        kept.push_back(element);
    }
    // A path left ending in ".." gets no separator, even if one was given: "../" becomes "..".
    if (!kept.empty() && kept.back() == L"..")
        trailing = false;
    // A rooted path that folds away stays "/", a relative one such as "A/.." becomes ".".
    if (kept.empty() && !rooted)
        return L".";
    return Joined(rooted, kept, trailing);
}

CString BuildFilename(CString folder, CString name)
{
    if (!name.IsEmpty() && name[0] == L'/')
        return name;
    CString joined;
    if (folder.IsEmpty())
        joined = name;
    else
    {
        joined = folder;
        if (!IsSeparator(folder[folder.GetLength() - 1]))
            joined += L'/';
        // The joined text already ends in a separator here, so one leading "\" of the name is
        // dropped: "/A" and "\Extern\B" give "/A/Extern\B" before normalising.
        joined += !name.IsEmpty() && name[0] == L'\\' ? name.Mid(1) : name;
    }
    return LexicallyNormalPath(joined);
}

CString CombinePaths(CString base, CString relative)
{
    // The empty base is sorted out first, because the last character of base and the first of
    // joined are read below.
    if (base.IsEmpty() || (!relative.IsEmpty() && relative[0] == L'/') || IsAddress(relative))
        return relative;
    CString joined = base;
    if (base[base.GetLength() - 1] != L'/')
        joined += L'/';
    joined += relative;

    const bool rooted = joined[0] == L'/';
    const bool trailing = joined[joined.GetLength() - 1] == L'/';
    std::vector<CString> kept;
    for (const CString& element : Elements(joined, false))
    {
        if (element == L".")
            continue;
        // Unlike in LexicallyNormalPath, a ".." with nothing to cancel is kept behind the root
        // too: "/" with "../X" gives "/../X".
        if (element == L".." && !kept.empty() && kept.back() != L"..")
            kept.pop_back();
        else
            kept.push_back(element);
    }
    if (kept.empty() && !rooted)
        return L".";
    return Joined(rooted, kept, trailing);
}

CString CombineFolderAndFileName(CString path, CString folder)
{
    if (path.IsEmpty() || folder.IsEmpty())
        return CString();
    int start = path.GetLength();
    // A path ending in a separator has an empty file name, so the result is then the folder with
    // its separator.
    while (start > 0 && !IsSeparator(path[start - 1]))
        --start;
    CString combined = folder;
    if (!IsSeparator(folder[folder.GetLength() - 1]))
        combined += L'/';
    return combined + path.Mid(start);
}
