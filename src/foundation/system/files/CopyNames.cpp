/*
 * Builds the names of copies and takes folder paths apart as plain text, with "/" as the
 * separator. MakeCopyName changes only the title and puts drive, folder and extension back around
 * it. Only the check for a copy into its own parent asks what kind of thing a path is.
 */
#include "foundation/system/files/CopyNames.h"

#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "foundation/text/casing/CaseConversion.h"

namespace
{
const wchar_t kCopyOf[] = L"Copy of ";
const wchar_t kNumberedStart[] = L"Copy (";
const wchar_t kNumberedEnd[] = L") of ";

// The number n of a title that begins with "Copy (n) of ", and where the rest starts.
bool ReadCopyNumber(const CString& title, int& number, int& rest)
{
    const int start = CString(kNumberedStart).GetLength();
    if (title.Left(start) != kNumberedStart)
        return false;
    int end = start;
    number = 0;
    // Nine digits at most keep the number, and the number plus one, within int. A longer run then
    // fails the test for ") of " and is treated as an ordinary title.
    while (end < title.GetLength() && title[end] >= L'0' && title[end] <= L'9' && end - start < 9)
        number = number * 10 + (title[end++] - L'0');
    if (end == start || title.Mid(end, CString(kNumberedEnd).GetLength()) != kNumberedEnd)
        return false;
    rest = end + CString(kNumberedEnd).GetLength();
    return true;
}
} // namespace

// "/a/x.txt" gives "/a/Copy of x.txt", that one "/a/Copy (1) of x.txt", and the next "/a/Copy (2)
// of x.txt". The prefixes are matched with regard to case, and no check is made whether the new
// name is already taken.
CString MakeCopyName(CString path)
{
    CString drive, folder, title, extension;
    SplitPath(path, drive, folder, title, extension);
    const int copyOfLength = CString(kCopyOf).GetLength();
    int number = 0, rest = 0;
    CString newTitle;
    if (title.Left(copyOfLength) == kCopyOf)
        newTitle = CString(L"Copy (1) of ") + title.Mid(copyOfLength);
    else if (ReadCopyNumber(title, number, rest))
        newTitle.Format(L"%s%d%s%s", kNumberedStart, number + 1, kNumberedEnd, title.Mid(rest).GetString());
    else
        newTitle = kCopyOf + title;
    return drive + folder + newTitle + extension;
}

BOOL IsCopyIntoOwnParent(CString source, CString target)
{
    if (GetPathKind(source) != 2)
        return FALSE;
    // "/a/" names the same folder as "/a".
    if (target.GetLength() > 1 && target[target.GetLength() - 1] == L'/')
        target.Truncate(target.GetLength() - 1);
    const int separator = source.ReverseFind(L'/');
    // "/a/b" has the parent "/a", and "/a" has the root, which would otherwise come out empty.
    CString parent = separator == 0 ? CString(L"/") : source.Left(separator < 0 ? 0 : separator);
    ToUpper(parent);
    ToUpper(target);
    return parent == target ? TRUE : FALSE;
}

CString GetLastFolderName(CString path)
{
    const int last = path.ReverseFind(L'/');
    if (last < 0)
        return CString();
    const CString folder = path.Left(last);
    const int before = folder.ReverseFind(L'/');
    return before < 0 ? CString() : folder.Mid(before + 1);
}

CString EnsureTrailingBackslash(CString path)
{
    // An empty path stays empty rather than turning into the root.
    if (!path.IsEmpty() && path[path.GetLength() - 1] != L'/')
        path += L'/';
    return path;
}
