/*
 * Takes folder paths apart and puts them together as plain text, and leaves disk, registry and
 * dialog work to helpers. GetParent and GetName are the base: GetParts and Normalize climb from
 * the last folder to the root with them, and GetRelativePath compares the lists GetParts builds.
 * The climb ends because the root's parent is empty, and an empty path has an empty name.
 */
#include "foundation/system/paths/Directory.h"

#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/desktop/FolderPicker.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/ShellFolders.h"
#include "foundation/text/casing/CaseConversion.h"
#include "foundation/text/stringtables/StringTable.h"
#include "platform/FileFind.h"

namespace
{
const CString Root = L"/";
constexpr UINT BrowseTitleId = 19045;

bool EndsWithSeparator(const CString& path)
{
    return !path.IsEmpty() && path[path.GetLength() - 1] == L'/';
}
} // namespace

void CDirectory::SetCombined(const CString& baseFolder, const CString& relativePath)
{
    CString::operator=(CombinePaths(baseFolder, relativePath));
}

CDirectory CDirectory::Combine(const CString& name) const
{
    return CDirectory(BuildFilename(*this, name));
}

CString CDirectory::GetName() const
{
    if (*this == Root)
        return Root;
    CString path = *this;
    if (EndsWithSeparator(path))
        path.Truncate(path.GetLength() - 1);
    // Without a separator ReverseFind gives -1, so Mid starts at 0 and the whole text is the name.
    return path.Mid(path.ReverseFind(L'/') + 1);
}

CDirectory CDirectory::GetParent() const
{
    int separator = -1;
    // Starting at the second-last character skips a trailing "/": in "/Test/A/" the search finds
    // index 5, which leaves "/Test".
    for (int i = GetLength() - 2; i >= 0; --i)
        if (GetAt(i) == L'/')
        {
            separator = i;
            break;
        }
    if (separator < 0)
        return CDirectory();
    // Below the root the parent is the root itself, which keeps its "/".
    CDirectory parent(separator == 0 ? Root : Left(separator));
    if (parent.GetName() == L".")
        parent = parent.GetParent();
    // One step leaves the "..", the next the folder it cancels: "/Test/../A" has the raw parent
    // "/Test/..", then "/Test", then "/".
    if (parent.GetName() == L"..")
        parent = parent.GetParent().GetParent();
    return parent;
}

void CDirectory::GetParts(CStringArray& parts, int bUpperCase) const
{
    parts.RemoveAll();
    for (CDirectory rest = *this;;)
    {
        CString name = rest.GetName();
        if (name.IsEmpty())
            break;
        if (bUpperCase == 1)
            ToUpper(name);
        parts.InsertAt(0, name);
        rest = rest.GetParent();
    }
}

CString CDirectory::GetPathWithoutBackslash() const
{
    return EndsWithSeparator(*this) ? Left(GetLength() - 1) : CString(*this);
}

CString CDirectory::GetRelativePath(const CDirectory& target) const
{
    CStringArray ownParts;
    CStringArray targetParts;
    GetParts(ownParts, 1);
    target.GetParts(targetParts, 1);
    INT_PTR common = 0;
    while (common < ownParts.GetSize() && common < targetParts.GetSize() &&
           ownParts.GetAt(common) == targetParts.GetAt(common))
        ++common;
    if (common == 0)
        return target;

    // The upper-cased parts served the comparison; the way itself needs the target's own spelling.
    // From "/Test/A/D" to "/Test/B/C" the parts "/" and "Test" are shared, so two "../" and "B/C/"
    // are joined.
    target.GetParts(targetParts, 0);
    CString way;
    for (INT_PTR i = common; i < ownParts.GetSize(); ++i)
        way += L"../";
    for (INT_PTR i = common; i < targetParts.GetSize(); ++i)
        way += targetParts.GetAt(i) + L"/";
    if (EndsWithSeparator(way))
        way.Truncate(way.GetLength() - 1);
    return way;
}

CDirectory CDirectory::Normalize() const
{
    CString result;
    for (CDirectory rest = *this; !rest.IsEmpty();)
    {
        const CString name = rest.GetName();
        // This moves to the folder that ".." cancels, and the GetParent at the loop's end then
        // drops it unrecorded.
        if (name == L"..")
            rest = rest.GetParent();
        if (name == Root)
            result = Root + result;
        else if (name != L"." && name != L"..")
            result = name + L"/" + result;
        rest = rest.GetParent();
    }
    if (EndsWithSeparator(result) && result != Root)
        result.Truncate(result.GetLength() - 1);
    return CDirectory(result);
}

BOOL CDirectory::HasEntries() const
{
    CFileFind finder;
    BOOL bFound = finder.FindFile(GetPathWithoutBackslash() + L"/*.*");
    while (bFound)
    {
        // FindNextFile must run before IsDots can be asked, and its FALSE marks the last entry,
        // which is still examined here.
        bFound = finder.FindNextFile();
        if (!finder.IsDots())
            return TRUE;
    }
    return FALSE;
}

BOOL CDirectory::Create() const
{
    return CreateFolderTree(*this);
}

BOOL CDirectory::Browse()
{
    CString chosen;
    if (!GetFolderPicker().PickFolder(LoadResString(BrowseTitleId), Root, chosen) || chosen.IsEmpty())
        return FALSE;
    CString::operator=(chosen);
    return TRUE;
}

CDirectory GetMyDocumentsDirectory()
{
    return CDirectory(GetPersonalFolderFromRegistry());
}
