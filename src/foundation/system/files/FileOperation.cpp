/*
 * Runs deletions, renames and copies on top of the platform's file calls. Delete and Copy wrap
 * private steps that throw a CFExeption pointer, and turn it into a BOOL plus the stored text and
 * code; Rename stores its error directly. A copy passes from DoCopy, which sorts out the kinds of
 * source and target, to DoFolderCopy for each folder level and DoFileCopy for each file. The steps
 * share the overwrite switch, the recursion limit and the aborted flag through the object.
 */
#include "foundation/system/files/FileOperation.h"

#include "foundation/system/files/CopyNames.h"
#include "foundation/system/files/FExeption.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/paths/PathQueries.h"
#include "platform/FileFind.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "platform/SystemError.h"

#include <memory>
#include <sys/stat.h>

namespace
{
// The kind of an entry itself, without following a link: 0 missing, 1 a file, a link
// or another non-folder, 2 a folder, -1 when it cannot be examined (error says why).
int EntryKindOf(const CString& path, DWORD& error)
{
    EntryInfo info;
    error = ExamineEntry(path, info);
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return 0;
    if (error != ERROR_SUCCESS)
        return -1;
    return info.kind == EntryKind::Folder ? 2 : 1;
}

bool EntryExists(const CString& path)
{
    EntryInfo info;
    return ExamineEntry(path, info) == ERROR_SUCCESS;
}

CString WithoutTrailingSeparator(CString path)
{
    // Stops at one character, so the root "/" survives, while "/a//" becomes "/a".
    while (path.GetLength() > 1 && path[path.GetLength() - 1] == L'/')
        path.Truncate(path.GetLength() - 1);
    return path;
}

int CountSeparators(const CString& path)
{
    int count = 0;
    for (int i = 0; i < path.GetLength(); ++i)
        count += path[i] == L'/' ? 1 : 0;
    return count;
}

[[noreturn]] void ThrowSystemError(DWORD error)
{
    // The catch blocks match a CFExeption pointer and delete it, so the object must come from the
    // heap.
    throw new CFExeption(error);
}

[[noreturn]] void ThrowText(const CString& text)
{
    throw new CFExeption(text);
}
} // namespace

CFileOperation::CFileOperation()
    : m_sError(L"No error"), m_dwError(0), m_bAskIfReadOnly(TRUE), m_bOverwriteMode(FALSE), m_bAborted(FALSE),
      m_iRecursionLimit(-1)
{
}

BOOL CFileOperation::Delete(CString path)
{
    try
    {
        DoDelete(path);
        return TRUE;
    }
    catch (CFExeption* thrown)
    {
        // Takes ownership of the thrown object, which is freed when the block ends.
        const std::unique_ptr<CFExeption> error(thrown);
        m_sError = error->m_sError;
        m_dwError = error->m_dwError;
        // Code 0 is a deletion the user cancelled, which is no failure.
        return error->m_dwError == 0 ? TRUE : FALSE;
    }
}

void CFileOperation::DoDelete(const CString& path)
{
    DWORD error = ERROR_SUCCESS;
    // Whatever is not a file, a missing path included, goes on to the folder part, where the
    // result of RemoveEmptyFolder decides.
    if (EntryKindOf(path, error) == 1)
    {
        if (!ConfirmReadOnlyDelete(path))
        {
            // Returns instead of throwing, so the rest of the tree is still deleted; the flag
            // later excuses the parent folders that cannot be removed because this file stays.
            m_bAborted = TRUE;
            return;
        }
        error = DeleteFileEntry(path);
        if (error != ERROR_SUCCESS)
            ThrowSystemError(error);
        return;
    }
    CFileFind finder;
    BOOL more = finder.FindFile(EnsureTrailingBackslash(path) + L"*.*");
    while (more)
    {
        // Advances before the entry is handled: FindNextFile loads the current entry and answers
        // whether another one follows.
        more = finder.FindNextFile();
        if (!finder.IsDots())
            DoDelete(finder.GetFilePath());
    }
    finder.Close();
    error = RemoveEmptyFolder(path);
    // A folder that still holds a read-only file the user kept is no error.
    if (error != ERROR_SUCCESS && !m_bAborted)
        ThrowSystemError(error);
}

BOOL CFileOperation::ConfirmReadOnlyDelete(const CString& path)
{
    EntryInfo info;
    if (ExamineEntry(path, info) != ERROR_SUCCESS)
        return FALSE;
    // A link passes without a question because only the link itself goes, not the file behind it.
    if (info.kind == EntryKind::Link || (info.mode & S_IWUSR) != 0)
        return TRUE;
    if (m_bAskIfReadOnly)
    {
        // Without a separator ReverseFind gives -1, so Mid starts at 0 and takes the whole path.
        const CString name = path.Mid(path.ReverseFind(L'/') + 1);
        switch (
            AfxMessageBox(name + L" is read olny. Do you want delete it?", L"Warning", MB_YESNOCANCEL | MB_ICONQUESTION))
        {
        case IDYES:
            break;
        case IDNO:
            return FALSE;
        default:
            m_bAborted = TRUE;
            // Unwinds every level of the recursion at once; Delete recognises the code 0 and
            // answers TRUE.
            throw new CFExeption(static_cast<DWORD>(0));
        }
    }
    return MakeOwnerWritable(path) == ERROR_SUCCESS ? TRUE : FALSE;
}

BOOL CFileOperation::Rename(CString source, CString target)
{
    const DWORD error = MoveEntry(source, target);
    if (error == ERROR_SUCCESS)
        return TRUE;
    m_sError = SystemErrorText(error);
    m_dwError = error;
    return FALSE;
}

BOOL CFileOperation::Copy(CString source, CString target)
{
    // When this check holds, nothing is copied and the answer is still TRUE.
    if (IsCopyIntoOwnParent(source, target))
        return TRUE;
    BOOL copied = TRUE;
    try
    {
        DoCopy(source, target);
    }
    catch (CFExeption* thrown)
    {
        const std::unique_ptr<CFExeption> error(thrown);
        m_sError = error->m_sError;
        m_dwError = error->m_dwError;
        copied = FALSE;
    }
    // Reset after success and failure alike, so a limit from SetRecursionLimit or
    // LimitSelfRecursion does not carry over from this copy to the next.
    m_iRecursionLimit = -1;
    return copied;
}

BOOL CFileOperation::CopyReplace(CString source, CString target)
{
    if (!CanOpenFileForReading(target))
        return Copy(source, target);
    // The owner's switch is put back below; Copy catches the errors its steps throw, so the
    // restoring line is reached after a failed copy too.
    const BOOL overwrite = m_bOverwriteMode;
    m_bOverwriteMode = TRUE;
    const BOOL copied = Copy(source, target);
    m_bOverwriteMode = overwrite;
    return copied;
}

void CFileOperation::DoCopy(CString source, CString target)
{
    // Must come before the walk: for a target inside the source it sets the limit that
    // DoFolderCopy counts down.
    LimitSelfRecursion(source, target);
    DWORD sourceError = ERROR_SUCCESS;
    const int sourceKind = EntryKindOf(source, sourceError);
    if (sourceKind == 0)
        ThrowText(source + L" not found");
    if (sourceKind == -1)
        ThrowSystemError(sourceError);
    const int targetKind = GetPathKind(target);

    if (sourceKind == 2)
    {
        // A folder goes into an existing folder only.
        if (targetKind != 2)
            ThrowText(L"Wrong operation");
        source = EnsureTrailingBackslash(source);
        target = EnsureTrailingBackslash(target);
        if (const DWORD error = CheckFolderListable(source); error != ERROR_SUCCESS)
            ThrowSystemError(error);
        const CString pattern = source + L"*.*";
        const CString name = GetLastFolderName(pattern);
        // With the name "b", a target "/c/" becomes "/c/b/"; without a name the content goes
        // straight into the target.
        if (!name.IsEmpty())
        {
            target += name + L"/";
            const DWORD error = CreateFolder(target);
            // A folder of that name that is already there is filled further, not refused.
            if (error != ERROR_SUCCESS && error != ERROR_ALREADY_EXISTS)
                ThrowSystemError(error);
        }
        DoFolderCopy(pattern, target);
        return;
    }

    // An existing file is itself the target, an existing folder receives the source under its own
    // name, and a new name needs an existing parent folder.
    if (targetKind == 1)
        DoFileCopy(source, target);
    else if (targetKind == 2)
        DoFileCopy(source, EnsureTrailingBackslash(target) + GetFileNamePart(source));
    else if (GetPathKind(GetFolderPart(target)) == 2)
        DoFileCopy(source, target);
    else
        ThrowText(GetFolderPart(target) + L" not found");
}

void CFileOperation::DoFolderCopy(const CString& pattern, const CString& targetFolder)
{
    CFileFind finder;
    BOOL more = finder.FindFile(pattern);
    while (more)
    {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString entry = finder.GetFilePath();
        const CString name = finder.GetFileName();
        DWORD error = ERROR_SUCCESS;
        // Everything but a folder is copied here, even an entry that cannot be examined; its error
        // then comes from the copy call.
        if (EntryKindOf(entry, error) != 2)
        {
            DoFileCopy(entry, targetFolder + name);
            continue;
        }
        // At 0 the files of this level are still copied and only sub-folders are skipped; -1
        // passes this test and is never counted down.
        if (m_iRecursionLimit == 0)
            continue;
        const CString newTarget = targetFolder + name + L"/";
        if (GetPathKind(newTarget) == 0)
        {
            error = CreateFolder(newTarget);
            if (error != ERROR_SUCCESS)
                ThrowSystemError(error);
        }
        // One count serves the whole walk and is not raised again on the way back: with a limit of
        // 1, the first sub-folder entered uses it up for its siblings too.
        if (m_iRecursionLimit > 0)
            --m_iRecursionLimit;
        error = CheckFolderListable(entry);
        if (error != ERROR_SUCCESS)
            ThrowSystemError(error);
        DoFolderCopy(entry + L"/*.*", newTarget);
    }
}

void CFileOperation::DoFileCopy(const CString& source, CString target)
{
    if (!m_bOverwriteMode)
        while (EntryExists(target))
            target = MakeCopyName(target);
    const DWORD error = CopyFileEntry(source, target, !m_bOverwriteMode);
    if (error != ERROR_SUCCESS)
        ThrowSystemError(error);
}

// A folder copied into one of its own sub-folders may enter only as many sub-folders
// as lie between them, so it never descends into the copy it is making.
void CFileOperation::LimitSelfRecursion(CString source, CString target)
{
    source = WithoutTrailingSeparator(source);
    target = WithoutTrailingSeparator(target);
    // The added separator keeps "/a/bc" from counting as inside "/a/b".
    const CString below = source.Right(1) == L"/" ? source : source + L"/";
    if (target != source && target.Left(below.GetLength()) != below)
        return;
    // For the source "/a" and the target "/a/b/c" the separators number 1 and 3, so the limit is
    // 2; a target equal to the source gives 0.
    const int difference = CountSeparators(target) - CountSeparators(source);
    if (difference >= 0)
        m_iRecursionLimit = difference;
}
