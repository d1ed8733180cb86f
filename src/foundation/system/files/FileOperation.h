#pragma once
// Deleting, renaming and copying files and folder trees. One object carries the error
// state and the switches of a series of operations: a failed operation leaves the
// system's message and code (or a text of its own with code 0) in the object, a
// successful one leaves them as they were. Inside a tree, entries are examined
// without following links: a link is deleted or copied as a link, never what it
// leads to.

#include "platform/CString.h"

class CFileOperation
{
public:
    CFileOperation();

    // A file, a link or a folder tree. A read-only file (owner's write bit clear) is
    // asked about first when asking is on; Cancel ends the deletion with TRUE, code 0.
    BOOL Delete(CString path);
    // Refuses an existing target; across file systems a file is copied and deleted.
    BOOL Rename(CString source, CString target);
    // A file onto a file or into a folder, or a folder into a folder. Without
    // overwriting, an existing target name becomes a copy name ("Copy of …").
    BOOL Copy(CString source, CString target);
    // As Copy, but an existing target file is replaced; the copy goes to a temporary
    // name beside it first, so a failed copy leaves the old target whole.
    BOOL CopyReplace(CString source, CString target);

    // Whether the file may be deleted; for a read-only file asks (Yes, No, Cancel)
    // when asking is on, and makes the file writable when it may go. Cancel sets the
    // aborted flag and throws a CFExeption* with code 0, which ends a whole deletion.
    BOOL ConfirmReadOnlyDelete(const CString& path);

    CString GetErrorString() const { return m_sError; }
    DWORD GetErrorCode() const { return m_dwError; }
    BOOL IsAborted() const { return m_bAborted; }
    void SetAskIfReadOnly(BOOL ask) { m_bAskIfReadOnly = ask; }
    void SetOverwriteMode(BOOL overwrite) { m_bOverwriteMode = overwrite; }
    // -1 copies every sub-folder, 0 none, n > 0 enters n more sub-folders.
    void SetRecursionLimit(int limit) { m_iRecursionLimit = limit; }

private:
    void DoDelete(const CString& path);
    void DoCopy(CString source, CString target);
    void DoFolderCopy(const CString& pattern, const CString& targetFolder);
    void DoFileCopy(const CString& source, CString target);
    void LimitSelfRecursion(CString source, CString target);

    CString m_sError;
    DWORD m_dwError;
    BOOL m_bAskIfReadOnly;
    BOOL m_bOverwriteMode;
    BOOL m_bAborted;
    int m_iRecursionLimit;
};
