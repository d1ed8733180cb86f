/*
 * Lists the files of a templates folder by name and extension, passes a chosen one up the tree as
 * a new-file request, and opens paths with the desktop's program. The three functions share no
 * state, so they can be called in any order.
 */
#include "panes/TemplateFolder.h"

#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/paths/PathParts.h"
#include "foundation/system/processes/Exec.h"
#include "model/TreeEntry.h"
#include "model/UpWalkVisitors.h"
#include "options/ProgramLookup.h"
#include "platform/FileFind.h"
#include "platform/MessageBox.h"
#include "shell/MarkedRecord.h"

namespace
{
// The run-time library's lower-casing in its unchanged C locale folds A to Z only.
CString LowerAscii(CString text)
{
    // Shifts a capital to its small letter and leaves the rest alone: ".DOC" becomes ".doc", while
    // an umlaut stays as it is.
    for (int i = 0; i < text.GetLength(); ++i)
        if (const wchar_t ch = text[i]; ch >= L'A' && ch <= L'Z')
            text.SetAt(i, static_cast<wchar_t>(ch - L'A' + L'a'));
    return text;
}

// Office programs keep a lock file "~$name" beside an open file; the viewer writes
// "Preview_" copies beside office files.
bool IsHelperFile(const CString& title)
{
    // Both tests heed the case, so a title beginning with "preview_" is not taken for a helper
    // file.
    return title.Left(1) == L"~" || title.Left(8) == L"Preview_";
}
} // namespace

std::vector<CString> ListTemplateNames(const CString& folder, const CString& extensions)
{
    std::vector<CString> names;
    CFileFind finder;
    BOOL bFound = finder.FindFile(BuildFilename(folder, L"*.*"));
    const CString lowerExtensions = LowerAscii(extensions);
    while (bFound)
    {
        // Makes the next entry current and tells whether another follows. The last file is
        // therefore handled while bFound is already FALSE, and the skips below cannot stall the
        // loop.
        bFound = finder.FindNextFile();
        if (finder.IsDots() || finder.IsDirectory())
            continue;
        CString drive, path, title, extension;
        SplitPath(finder.GetFilePath(), drive, path, title, extension);
        extension = LowerAscii(extension);
        // The list is searched as plain text: with ".DOCX" as the list, "Brief.DOC" passes too,
        // because ".doc" occurs in ".docx".
        if (IsHelperFile(title) || (!extension.IsEmpty() && lowerExtensions.Find(extension.GetString()) < 0))
            continue;
        names.push_back(title + extension);
    }
    finder.Close();
    return names;
}

BOOL InsertTemplateCopy(const CString& source, const CString& newName)
{
    CTreeEntry* pMarked = GetMarkedRecord();
    if (pMarked == nullptr)
        return FALSE;
    CInsertNewFile insert;
    insert.SetSourceFile(source);
    insert.SetNewName(newName);
    // TRUE below says only that the request was sent up from a marked record, not that a document
    // was made.
    pMarked->AcceptToTop(&insert);
    return TRUE;
}

BOOL OpenWithDesktop(const CString& path, const CString& workingFolder)
{
    // Looked up before the start, so that a missing program gets its own message.
    if (FindProgram(L"xdg-open").IsEmpty())
    {
        AfxMessageBox(XdgOpenMissing, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // The path is one element of the argument list, so blanks in it do not split it.
    return Exec(L"xdg-open", {path}, FALSE, workingFolder);
}
