/*
 * Checks path joining and folder creation from case tables. Each test class hands its table to a
 * shared runner, which stops at the first mismatch. A failed join is stored in the test object,
 * while a failed folder case goes to a message box, so that runner needs no test object. The
 * folder cases run in table order below one temporary folder, so a case can meet folders that an
 * earlier one made.
 */
#include "foundation/system/paths/PathSelfTests.h"

#include "foundation/system/files/FolderCreation.h"
#include "foundation/system/paths/PathJoining.h"
#include "foundation/system/files/RemoveTestDirectory.h"
#include "platform/FileSystemCalls.h"
#include "platform/MessageBox.h"
#include "platform/PrivateTempFolder.h"
#include "platform/SystemError.h"

#include <cstdlib>

namespace
{
EntryKind KindBelow(const CString& folder, const wchar_t* below)
{
    EntryInfo info;
    ExamineEntry(folder + L"/" + below, info);
    return info.kind;
}

// Every folder from the first element of the relative path down to its last.
void AddFoldersBelow(CRemoveTestDirectory& remover, const CString& folder, const CString& relative)
{
    // The bound is inclusive so that the end of the text closes the last element: "a/b" adds
    // folder/a at i = 1 and folder/a/b at i = 3. The length is tested first, which keeps
    // relative[i] within the text.
    for (int i = 0; i <= relative.GetLength(); ++i)
        if (i == relative.GetLength() || relative[i] == L'/')
            remover.Add(folder + L"/" + relative.Left(i));
}

BOOL ReportWriteDirFailure(const WriteDirCase& c)
{
    CString message;
    message.Format(L"TestWriteDir TC%d fehlgeschlagen: %s", c.number, c.description);
    AfxMessageBox(message, MB_OK);
    return FALSE;
}
} // namespace

BOOL CheckBuildFilenameCases(CSelfTest& test, std::span<const BuildFilenameCase> cases)
{
    int number = 1;
    for (const BuildFilenameCase& c : cases)
    {
        const CString received = BuildFilename(c.folder, c.name);
        if (received != c.expected)
        {
            CString text;
            text.Format(L"Testfall %d fehlgeschlagen: Erwartet %s, Erhalten %s", number, c.expected,
                        received.GetString());
            test.SetErrorText(text);
            return FALSE;
        }
        ++number;
    }
    return TRUE;
}

BOOL CheckWriteDirCases(std::span<const WriteDirCase> cases)
{
    std::string pattern = ToUTF8(GetPrivateTempFolder()) + "TestWriteDir-XXXXXX";
    // An empty or relative temporary folder is refused before anything is created. mkdtemp writes
    // the real name over the six X in place, so pattern names the new folder afterwards.
    if (pattern.front() != '/' || mkdtemp(pattern.data()) == nullptr)
    {
        AfxMessageBox(L"TestWriteDir fehlgeschlagen: kein temporärer Ordner", MB_OK);
        return FALSE;
    }
    const CString folder = FromUTF8(pattern);
    CRemoveTestDirectory remover;
    remover.Add(folder);
    for (const WriteDirCase& c : cases)
    {
        CString path;
        // pathBelow brings its own leading "/", unlike mustExist and mustNotExist. When it is
        // empty, path stays empty too, so WriteDir is tried with the empty text and not with the
        // test folder.
        if (*c.pathBelow != L'\0')
            path = folder + c.pathBelow;
        if (c.doubledSeparators)
            path.Replace(L"/", L"//");
        const BOOL answer = WriteDir(path, c.isPath);
        // Both lists go to the remover before any check can return, mustNotExist as well, because
        // a failing WriteDir may have created those folders.
        if (*c.mustExist != L'\0')
            AddFoldersBelow(remover, folder, c.mustExist);
        if (*c.mustNotExist != L'\0')
            AddFoldersBelow(remover, folder, c.mustNotExist);
        if (answer != c.expected)
            return ReportWriteDirFailure(c);
        if (*c.mustExist != L'\0' && KindBelow(folder, c.mustExist) != EntryKind::Folder)
            return ReportWriteDirFailure(c);
        if (*c.mustNotExist != L'\0' && KindBelow(folder, c.mustNotExist) != EntryKind::Missing)
            return ReportWriteDirFailure(c);
    }
    return TRUE;
}

BOOL CTest_TestBuildFilename::Test()
{
    return CheckBuildFilenameCases(*this, TestBuildFilenameCases());
}

BOOL CTest_BuildFilename::Test()
{
    return CheckBuildFilenameCases(*this, BuildFilenameCases());
}

BOOL CTest_WriteDir::Test()
{
    return CheckWriteDirCases(WriteDirCases());
}
